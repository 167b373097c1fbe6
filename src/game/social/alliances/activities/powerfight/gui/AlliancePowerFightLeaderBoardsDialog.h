#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceRows.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AlliancePowerFightRewardsDialog;
class EventRewardCardsGui;
class PowerFightAllianceLeaderBoardRecordGui;
class PowerFightLeaderBoardMembersTab;
class PowerFightLeaderBoardTopButton;

namespace Alliances {
class AlliancePowerFightCache;
class AlliancePowerFightManager;
}  // namespace Alliances

/// Where the alliance stands in the power fight: the rank its place earns now with the rewards of the next better
/// rank, and two tabs: the alliances of any group, browsed group by group, the own alliance pinned below its group's
/// list; and the members of the player's alliance by the points they submitted.
class AlliancePowerFightLeaderBoardsDialog : public AllianceActivityDialog {
public:
    static void Describe(Engine::Type<AlliancePowerFightLeaderBoardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int32_t kAlliancesTab = 0;
    static constexpr int32_t kMembersTab = 1;

    void ShowTab(int32_t index, float duration);
    void ShowRank();
    void ShowGroup();
    void ShowPinned(const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances, int32_t position);
    void ShowStepButtons();
    void Step(int32_t by);
    void OnDataUpdated(const std::string& id);
    void OnRankRewards();

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_RankPart;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankName;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
    Engine::Ref<Engine::Button> m_RankRewardsButton;
    Engine::Ref<Engine::Text> m_GroupText;
    Engine::Ref<Engine::GameObject> m_GroupLoading;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<PowerFightAllianceLeaderBoardRecordGui> m_Pinned;
    Engine::Ref<Engine::Button> m_LeftButton;
    Engine::Ref<Engine::Text> m_LeftText;
    Engine::Ref<Engine::Button> m_RightButton;
    Engine::Ref<Engine::Text> m_RightText;
    Engine::Ref<PowerFightLeaderBoardTopButton> m_AlliancesTabButton;
    Engine::Ref<PowerFightLeaderBoardTopButton> m_MembersTabButton;
    Engine::Ref<Engine::GameObject> m_AlliancesTab;
    Engine::Ref<PowerFightLeaderBoardMembersTab> m_MembersTab;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Alliances::AlliancePowerFightCache> m_Cache;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightRewardsDialog>> m_RankRewardsDialog;
    PowerFightAllianceRows m_Rows;
    Engine::Disposable m_LoadingSubscription;
    int32_t m_ShownGroup = -1;
    int32_t m_Tab = kAlliancesTab;
    bool m_Connected = false;
};

}  // namespace Kelvo
