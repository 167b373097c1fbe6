#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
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
class AlliancePlayersCache;
class AlliancePowerFightManager;
}  // namespace Alliances

/// The members tab of the power fight's leaderboards: the player's alliance by the points each member submitted to
/// the fight, the most first, the player pinned below at the own place while the list does not show the player's
/// row; a loading look while the members or the fight's data load.
class PowerFightLeaderBoardMembersTab : public Engine::Component {
public:
    static void Describe(Engine::Type<PowerFightLeaderBoardMembersTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager);

    /// Shows the tab filled anew, following the members and the fight's data while it shows, or empties it.
    void Show(bool shown);

private:
    void OnDestroy() override { Show(false); }
    void Update() override;
    void Initialize();
    void OnMembersUpdated();
    AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui>::Init Draw() const;

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<PowerFightMemberLeaderBoardRecordGui> m_Pinned;

    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui> m_Board;
    Engine::Disposable m_LoadingSubscription;
    bool m_Connected = false;
};

}  // namespace Kelvo
