#pragma once
#include <cstdint>

#include "engine/data/Json.h"
#include "local/server/alliances/AllianceRoster.h"

namespace Kelvo::Local {

class GameDatabase;

/// A member's strength as the other players see it: the power of all the member's unlocked heroes, and the
/// strongest few of them as a heroes record. A generated member's strength grows with its level.
struct AllianceTeam {
    int64_t power = 0;
    Engine::Json heroes;

    static AllianceTeam Of(GameDatabase& database, const AllianceMember& member);
    /// A player's power as the server reckons it from the records of each hero the player owns.
    static int64_t PlayerPower(GameDatabase& database, const std::string& playerId);
    /// The summed power of an alliance's members.
    static int64_t PowerOf(GameDatabase& database, const std::vector<AllianceMember>& members);
    /// Gives a player with no game of its own the heroes every player starts with, at that level.
    static void GiveStartingHeroes(GameDatabase& database, const std::string& playerId, int32_t levelIndex);
};

}  // namespace Kelvo::Local
