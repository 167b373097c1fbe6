/*
 * Reads the player's alliance from the alliance manager, treating a null manager and a player
 * outside an alliance alike.
 */
#include "game/modes/leaderboards/OwnAlliance.h"

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

std::string OwnAlliance::IdOf(const Engine::Ref<Alliances::AllianceManager>& alliances) {
    return alliances && alliances->isInAlliance() ? alliances->data()->alliance()->id() : std::string();
}

std::optional<AllianceLook> OwnAlliance::LookOf(const Engine::Ref<Alliances::AllianceManager>& alliances) {
    // An empty id ends here, so the dereferences below run only with a manager that reports
    // membership.
    if (IdOf(alliances).empty()) return std::nullopt;
    const auto& alliance = *alliances->data()->alliance();
    return AllianceLook{alliance.id(), alliance.icon(), alliance.country(), alliance.name(), alliance.tag()};
}

}  // namespace Kelvo
