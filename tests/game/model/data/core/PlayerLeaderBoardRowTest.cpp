/*
 * Checks the rows a player sees for himself on the event, versus, arena and holiday arena
 * leaderboards. Each row joins three sources: the look passed in, the id and VIP level of the
 * loaded player record, and the score or run of that board. The shared part is checked by one
 * helper, and the test then compares what differs per board.
 */
#include "game/model/data/core/PlayerData.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/competition/LeaderboardItemDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"

namespace Kelvo {
namespace {

Engine::Ref<PlayerData> RankedPlayer() {
    auto raw = Engine::New<DatabasePlayerData>();
    raw->playerId = "p-17";
    raw->vipData = Engine::New<VipDataRaw>();
    raw->vipData->level = 4;
    auto player = Engine::New<PlayerData>();
    player->Load(raw);
    return player;
}

// Icon, name and player level come from here and not from the record, which RankedPlayer leaves
// without them.
const PlayerData::LeaderBoardLook kRankedLook{"hero-frost", "Mira", 12};

// A template, because the boards return different row types that share these six fields. The
// update time of 900 is the last argument the test passes to each Create call.
template <class Row>
void ExpectRankedPlayer(const Row& row) {
    EXPECT_EQ(row.icon, "hero-frost");
    EXPECT_EQ(row.name, "Mira");
    EXPECT_EQ(row.playerId, "p-17");
    EXPECT_EQ(row.vipLevel, 4);
    EXPECT_EQ(row.playerLevel, 12);
    EXPECT_EQ(row.updateTime, 900);
}

TEST(PlayerLeaderBoardRowTest, ThePlayersOwnRowsCarryTheLookTheRecordAndTheBoardsScore) {
    // The reference is kept in a variable because it owns the player; binding `player` to a
    // dereferenced temporary would leave it dangling.
    const auto held = RankedPlayer();
    const auto& player = *held;
    const auto event = player.CreateEventLeaderBoardCurrentPlayer(kRankedLook, 350, 900);
    ExpectRankedPlayer(event);
    EXPECT_EQ(event.score, 350);
    EXPECT_EQ(player.CreateMultiplayerLeaderBoardCurrentPlayer(kRankedLook, 1210, 900).score, 1210);

    ArenaPlayerDataRaw arena;
    arena.reachedWave = 13;
    arena.bossDamage = 4521.9;
    arena.timeToFinishLastWave = 81000;
    const auto row = player.CreateArenaLeaderBoardCurrentPlayer(kRankedLook, arena, 900);
    ExpectRankedPlayer(row);
    EXPECT_EQ(row.position, 0) << "unplaced until the server places it";
    EXPECT_EQ(row.wave, 13);
    EXPECT_EQ(row.bossDamage, 4521) << "whole points, rounded down";
    EXPECT_EQ(row.finishSeconds, 81000);

    HolidayArena::HolidayArenaPlayerDataRaw holiday;
    holiday.reachedWave = 7;
    // Converting NaN to an integer is undefined in C++, so the damage has to be tested before it
    // is cut to whole points.
    holiday.bossDamage = std::numeric_limits<double>::quiet_NaN();
    const auto holidayRow = player.CreateHolidayArenaLeaderBoardCurrentPlayer(kRankedLook, holiday, 900);
    ExpectRankedPlayer(holidayRow);
    EXPECT_EQ(holidayRow.wave, 7);
    EXPECT_EQ(holidayRow.bossDamage, 0) << "a damage that is no number counts nothing";
}

}  // namespace
}  // namespace Kelvo
