/*
 * Answers what differs between the daily and the holiday arena: the id of the running arena, the
 * level bounds of its brackets and the length of its leaderboard. The bounds and the length come
 * from a sheet chosen by the holiday flag, and fixed defaults stand in when a cell gives nothing
 * usable.
 */
#include "local/server/arena/ArenaBoardKind.h"

#include <algorithm>
#include <cmath>

#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/model/tables/arena/HolidayArenaStringConstants.h"
#include "local/server/arena/HolidaySeason.h"
#include "local/server/config/ServerTables.h"

namespace Kelvo::Local {

namespace {

constexpr int32_t kDefaultMaxPlayers = 100;

/// A sheet cell holding a JSON list of whole numbers; empty when it is absent or not such a list.
std::vector<int32_t> IntList(const std::string& text) {
    std::vector<int32_t> values;
    try {
        const Engine::Json list = Engine::Json::Parse(text);
        for (const Engine::Json& value : list.items()) values.push_back(static_cast<int32_t>(value.AsInt()));
    } catch (const std::exception&) {
        // One bad entry drops the whole list, so a half-read set of bounds never shapes the
        // brackets.
        return {};
    }
    // BracketOf searches by halves and needs the bounds ascending.
    std::sort(values.begin(), values.end());
    return values;
}

template <class Table>
std::string Cell(GameDatabase& database, typename Table::Ids id) {
    ServerTables tables(database);
    auto row = tables.Row<Table>(id);
    return row ? row->value() : std::string();
}

}  // namespace

// The one shared instance; code elsewhere tells the kinds apart by address, so pass it by
// reference and do not copy it.
const ArenaBoardKind& ArenaBoardKind::Regular() {
    static const ArenaBoardKind kind{"arenaRun", "arena", false};
    return kind;
}

const ArenaBoardKind& ArenaBoardKind::Holiday() {
    static const ArenaBoardKind kind{"holidayArenaRun", "holidayarena", true};
    return kind;
}

std::string ArenaBoardKind::ArenaId(EndpointCall& call) const {
    if (holiday) {
        const auto season = HolidaySeason::Running(call);
        return season ? season->id : std::string(idPrefix) + "-none";
    }
    // The day number changes at midnight of the server's clock: a now of 200000 gives "arena-2".
    return std::string(idPrefix) + "-" + std::to_string(call.now / kSecondsPerDay);
}

std::vector<int32_t> ArenaBoardKind::BracketLevels(GameDatabase& database) const {
    const std::string cell =
        holiday ? Cell<HolidayArenaStringConstants>(database, HolidayArenaStringConstants::Ids::arenaBracketLevels)
                : Cell<ArenaStringConstants>(database, ArenaStringConstants::Ids::arenaBracketLevels);
    auto levels = IntList(cell);
    return levels.empty() ? std::vector<int32_t>{10, 20, 30, 40} : levels;
}

int32_t ArenaBoardKind::MaxLeaderBoardPlayers(GameDatabase& database) const {
    const std::string cell =
        holiday ? Cell<HolidayArenaStringConstants>(database, HolidayArenaStringConstants::Ids::maxPlayersInLeaderBoard)
                : Cell<ArenaStringConstants>(database, ArenaStringConstants::Ids::maxPlayersInLeaderBoard);
    try {
        // Text that is no number or is out of range throws and ends in the default, as do zero and
        // negative counts.
        const int32_t count = std::stoi(cell);
        return count > 0 ? count : kDefaultMaxPlayers;
    } catch (const std::exception&) {
        return kDefaultMaxPlayers;
    }
}

// A bound belongs to the bracket it closes. With 10, 20, 30, 40, level 10 is bracket 0, level 11
// is bracket 1 and level 41 is bracket 4, so there is one bracket more than bounds.
int32_t ArenaBoardKind::BracketOf(const std::vector<int32_t>& bracketLevels, int32_t levelNumber) {
    return static_cast<int32_t>(std::lower_bound(bracketLevels.begin(), bracketLevels.end(), levelNumber) -
                                bracketLevels.begin());
}

}  // namespace Kelvo::Local
