#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightMemberLeaderBoardRecordGui.h"
#include "game/social/alliances/gui/AllianceMembersBoardOf.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

namespace Alliances {
class AlliancePowerFightManager;
}

/// The members tab of the power fight's result: the alliance's members by the points they had submitted when the
/// fight ended, the most first, and the player pinned below at the own place while the list does not show the
/// player's row.
class AlliancePowerFightMembersTab : public Engine::Component {
public:
    static void Describe(Engine::Type<AlliancePowerFightMembersTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager);

    /// Shows the tab filled from the result, or empties it.
    void Show(bool shown);

private:
    void OnDestroy() override { Show(false); }
    void Update() override;
    void Initialize();

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::GameObject> m_EmptyText;
    Engine::Ref<PowerFightMemberLeaderBoardRecordGui> m_Pinned;
    /// Never shown: the result brings its members.
    Engine::Ref<Engine::GameObject> m_Loading;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui> m_Board;
};

}  // namespace Kelvo
