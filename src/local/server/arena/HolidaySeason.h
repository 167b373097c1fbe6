#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// A holiday arena as the server runs it: a theme that comes back every year between the same two dates, with its
/// own heroes and its own board for the whole season.
struct HolidaySeason {
    std::string theme;
    std::string id;
    int64_t start = 0;
    int64_t end = 0;
    std::vector<std::string> allowedHeroes;

    /// The season running at `now`; none between seasons.
    static std::optional<HolidaySeason> At(int64_t now);
    /// The season running for a call: the one the operators opened, else the calendar's.
    static std::optional<HolidaySeason> Running(EndpointCall& call);
    /// The season the players are told of: the running one, else one that ended in the last week, so that a game
    /// started after the end still closes it.
    static std::optional<HolidaySeason> Announced(EndpointCall& call);
    /// The operators' season: the theme's, as if it had begun a day before `now`, whatever the calendar says;
    /// "off" goes back to the calendar. False for a theme the server lacks.
    static bool Open(GameDatabase& database, const std::string& theme, int64_t now);
    /// The definition the players of the season receive.
    HolidayArena::HolidayArenaDefinitionDataRaw Definition(EndpointCall& call) const;
    /// The brackets every season holds.
    static std::vector<Engine::Ref<ArenaBracketDataRaw>> Brackets(EndpointCall& call);
    /// Pays the ranks of an earlier season the player ran in and starts the player's results and free entries
    /// again; true when it did. A run still open from the season just ended keeps them until it ends.
    static bool StartNewSeason(EndpointCall& call, HolidayArena::HolidayArenaPlayerDataRaw& record);
};

}  // namespace Kelvo::Local
