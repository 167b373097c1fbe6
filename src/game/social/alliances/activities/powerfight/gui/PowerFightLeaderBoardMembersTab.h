#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightMembersTabBase.h"

namespace Kelvo {

namespace Alliances {
class AlliancePlayersCache;
}  // namespace Alliances

/// The members tab of the power fight's leaderboards: the player's alliance by the points each member submitted to
/// the fight, the most first, the player pinned below at the own place while the list does not show the player's
/// row; a loading look while the members or the fight's data load.
class PowerFightLeaderBoardMembersTab : public PowerFightMembersTabBase {
public:
    static void Describe(Engine::Type<PowerFightLeaderBoardMembersTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members);

    /// Shows the tab filled anew, following the members and the fight's data while it shows, or empties it.
    void Show(bool shown);

private:
    void OnDestroy() override { Show(false); }
    void Initialize();
    void OnMembersUpdated();

    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Disposable m_LoadingSubscription;
    bool m_Connected = false;
};

}  // namespace Kelvo
