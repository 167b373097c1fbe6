#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceRowsOf.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class PowerFightAllianceLeaderBoardRecordGui;

namespace Alliances {
class AlliancePowerFightCache;
class AlliancePowerFightManager;
}  // namespace Alliances

/// The alliances tab of the power fight's leaderboards: one group's alliances by their points, stepped through
/// group by group with the arrows, the player's own alliance pinned below the list of its own group while the list
/// does not show it. The group browsed stays from one showing to the next; it starts at the player's own.
class PowerFightLeaderBoardAlliancesTab : public Engine::Component {
public:
    static void Describe(Engine::Type<PowerFightLeaderBoardAlliancesTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    /// Shows the tab filled anew, following the group's board and the fight's data while it shows, or empties it.
    void Show(bool shown);
    int32_t shownGroup() const { return m_ShownGroup; }

private:
    void OnDestroy() override;
    void Update() override;
    void Connect();
    void Disconnect();
    void Initialize();
    void ShowList();
    void ShowPinned(const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances, int32_t position);
    void ShowStepButtons();
    void Step(int32_t by);
    void OnDataUpdated(const std::string& id);

    Engine::Ref<Engine::Text> m_GroupText;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<PowerFightAllianceLeaderBoardRecordGui> m_Pinned;
    Engine::Ref<Engine::Button> m_LeftButton;
    Engine::Ref<Engine::GameObject> m_LeftIcon;
    Engine::Ref<Engine::Text> m_LeftText;
    Engine::Ref<Engine::Button> m_RightButton;
    Engine::Ref<Engine::GameObject> m_RightIcon;
    Engine::Ref<Engine::Text> m_RightText;

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Alliances::AlliancePowerFightCache> m_Cache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    PowerFightAllianceRowsOf<PowerFightAllianceLeaderBoardRecordGui> m_Rows;
    Engine::Disposable m_LoadingSubscription;
    /// None before the first showing.
    int32_t m_ShownGroup = -1;
    /// The pinned row belongs to the group shown; the list's own row is at this place from 0, if listed.
    bool m_Pins = false;
    std::optional<size_t> m_OwnPlace;
    bool m_Connected = false;
};

}  // namespace Kelvo
