/*
 * Checks the arena's state around the edges of a run: whether the arena changed since, what a
 * snapshot taken before the run keeps while the live record moves on, and what the holiday arena
 * answers through the shared data interface. The tests load raw definitions and records straight
 * into the data objects.
 */
#include "game/modes/arena/ArenaManager.h"

#include <gtest/gtest.h>

#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/modes/arena/ArenaDataSnapshot.h"

namespace Kelvo {
namespace {

TEST(ArenaManagerTest, BetweenTwoArenasTheLastRunsArenaHasChanged) {
    auto manager = Engine::New<ArenaManager>();
    manager->data()->LoadDefinition(Engine::New<ArenaDataRaw>());
    EXPECT_FALSE(manager->arenaChanged()) << "the run's arena still runs";
    // A time set for the next arena is what marks the gap between two arenas here; the loaded
    // definition itself stays as it was.
    manager->data()->SetNextArenaTimeStamp(5000);
    EXPECT_TRUE(manager->arenaChanged()) << "its day ended and the next has not begun: nothing is applied to it";
}

TEST(ArenaDataSnapshotTest, TheSnapshotKeepsTheStateBeforeTheRunWhileTheRecordMovesOn) {
    constexpr int64_t kNow = 1767225600;
    ArenaData data;
    // A fixed clock keeps the free entry's recharge, due 600 seconds after it, from falling due
    // during the test. The amount is therefore exactly 1 before the spend and 0 after it.
    data.SetClock([] { return kNow; });
    auto day = Engine::New<ArenaDataRaw>();
    day->arenaId = "day";
    day->entryPrice = 2;
    auto bracket = Engine::New<ArenaBracketDataRaw>();
    bracket->levelName = "arenaStreet";
    bracket->levelNumber = 1;
    bracket->wavesCount = 10;
    day->brackets.push_back(bracket);
    data.LoadDefinition(day);
    auto record = Engine::New<ArenaPlayerDataRaw>();
    record->reachedWave = 7;
    record->freeEntries = Engine::New<TimeRechargingCurrency>();
    record->freeEntries->amount = 1;
    record->freeEntries->next = kNow + 600;
    data.Load(record);

    // Must come before the spend and the update, as it has to hold the state they change: wave 7
    // with its checkpoint 5, and one free entry.
    const auto snapshot = ArenaDataSnapshot::Of(data, ArenaMission());
    ASSERT_TRUE(data.SpendFreeEntry());
    // The first figure is the wave reached. The bracket has 10 waves, so 12 lies past its last one
    // and puts the live record at the boss, while the snapshot stays at wave 7.
    data.UpdateLocalData({12, 0, 1000, 500});

    EXPECT_EQ(snapshot.freeEntriesAmount, 1);
    EXPECT_TRUE(snapshot.isFree);
    ASSERT_TRUE(snapshot.freeEntries);
    EXPECT_EQ(snapshot.freeEntries->amount, 1) << "a copy: the spend changed the record in place";
    EXPECT_EQ(snapshot.ticketPrice, 2);
    EXPECT_EQ(snapshot.startWave, 5);
    EXPECT_EQ(snapshot.guiReachedWave, 7);
    EXPECT_FALSE(snapshot.isBoss);
    EXPECT_EQ(snapshot.arenaId, "day");
    EXPECT_EQ(snapshot.team().size(), 3u) << "leader and both wingmen, empty places included";
    EXPECT_EQ(data.freeEntriesAmount(), 0);
    EXPECT_TRUE(data.isBoss()) << "the record moved on past the last wave";
}

TEST(ArenaDataSnapshotTest, TheHolidayArenaAsksForNoTicketsElementNorFactionAndHasNoNextArena) {
    HolidayArena::HolidayArenaData season;
    // Read through the interface, so these are the answers that code knowing only the common arena
    // data gets.
    const IArenaData& data = season;
    EXPECT_EQ(data.ticketPrice(), 0);
    EXPECT_EQ(data.element(), ElementType::None);
    EXPECT_EQ(data.faction(), Faction::None);
    EXPECT_EQ(data.nextArenaTimeStamp(), 0);
    EXPECT_FALSE(data.isFree()) << "no record, no entry";
}

}  // namespace
}  // namespace Kelvo
