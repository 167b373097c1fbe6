/*
 * Builds the player's own leaderboard rows out of three sources: the look the caller passes in,
 * the id and VIP level of this object's record, and the score or run for the board in question.
 * FillLook writes the part shared by the boards, and the builders then add a score or hand the row
 * to FillBest. Nothing is stored or sent, so a row is a snapshot that has to be built again when
 * its inputs change.
 */
#include "game/model/data/core/PlayerData.h"

#include <cmath>

#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/LeaderboardItemDataRaw.h"

namespace Kelvo {

namespace {

// A template because the row types differ; a new row type only needs fields with these names.
template <class Row>
void FillLook(Row& row, const PlayerData::LeaderBoardLook& look, const DatabasePlayerData& player, int64_t timeStamp) {
    row.icon = look.icon;
    row.name = look.name;
    row.playerId = player.playerId;
    // A record without a VIP section shows level 0.
    row.vipLevel = player.vipData ? player.vipData->level : 0;
    row.playerLevel = look.playerLevel;
    row.updateTime = timeStamp;
}

/// The best run of the day or the season as the boards rank it; boss damage in whole points.
template <class Arena>
void FillBest(ArenaLeaderBoardItemDataRaw& row, const Arena& arena) {
    row.position = 0;
    row.wave = arena.reachedWave;
    // NaN and infinity become 0, since converting them to an integer is undefined. Otherwise
    // 1234.9 gives 1234.
    row.bossDamage = std::isfinite(arena.bossDamage) ? static_cast<int64_t>(std::floor(arena.bossDamage)) : 0;
    row.finishSeconds = arena.timeToFinishLastWave;
}

}  // namespace

LeaderboardItemDataRaw PlayerData::CreateEventLeaderBoardCurrentPlayer(const LeaderBoardLook& look, int32_t points,
                                                                       int64_t timeStamp) const {
    LeaderboardItemDataRaw row;
    FillLook(row, look, raw(), timeStamp);
    row.score = points;
    return row;
}

LeaderboardItemDataRaw PlayerData::CreateMultiplayerLeaderBoardCurrentPlayer(const LeaderBoardLook& look,
                                                                             int32_t trophies,
                                                                             int64_t timeStamp) const {
    // Trophies take the place of points and land in the row's score.
    return CreateEventLeaderBoardCurrentPlayer(look, trophies, timeStamp);
}

ArenaLeaderBoardItemDataRaw PlayerData::CreateArenaLeaderBoardCurrentPlayer(const LeaderBoardLook& look,
                                                                            const ArenaPlayerDataRaw& arena,
                                                                            int64_t timeStamp) const {
    ArenaLeaderBoardItemDataRaw row;
    FillLook(row, look, raw(), timeStamp);
    FillBest(row, arena);
    return row;
}

HolidayArenaLeaderBoardItemDataRaw PlayerData::CreateHolidayArenaLeaderBoardCurrentPlayer(
    const LeaderBoardLook& look, const HolidayArena::HolidayArenaPlayerDataRaw& arena, int64_t timeStamp) const {
    HolidayArenaLeaderBoardItemDataRaw row;
    FillLook(row, look, raw(), timeStamp);
    // FillBest takes the row as an ArenaLeaderBoardItemDataRaw reference, so the holiday row type
    // must stay usable as one.
    FillBest(row, arena);
    return row;
}

}  // namespace Kelvo
