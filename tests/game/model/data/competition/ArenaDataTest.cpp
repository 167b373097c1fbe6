/*
 * Runs the arena's data from raw records to the values a run is built on: start wave, bracket,
 * boss stage, rewards, free entries and the time to ask for a new day. The helpers build a player
 * record and a day's definition, Load and LoadDefinition hand them over, and the tests read what
 * is derived from the two together. UpdateLocalData and SpendFreeEntry then change the held state
 * without a reply from the server. Where a result depends on the time, the test supplies it
 * through SetClock or as an argument.
 */
#include <gtest/gtest.h>

#include "game/model/data/competition/ArenaData.h"

namespace Kelvo {
namespace {

// The bracket is stored as given, with no clamping, so a test can pass -1 or 7 to see how the data
// holds it to a range. No free entries are set here; a test that needs them adds them to the
// record.
Engine::Ref<ArenaPlayerDataRaw> Record(int32_t reachedWave, int32_t bracket) {
    auto record = Engine::New<ArenaPlayerDataRaw>();
    record->reachedWave = reachedWave;
    record->leaderBoardIndex = bracket;
    return record;
}

// A count of 0 leaves the bracket list empty, which is how the tests reach the fallback bracket.
Engine::Ref<ArenaDataRaw> DayWithBrackets(int32_t count) {
    auto day = Engine::New<ArenaDataRaw>();
    day->arenaId = "day";
    for (int32_t i = 0; i < count; ++i) {
        auto bracket = Engine::New<ArenaBracketDataRaw>();
        bracket->levelName = "arenaStreet";
        // The wave count differs per bracket so that maxWave() tells which one was chosen: 30 is
        // index 0, 31 is index 1, 32 is index 2.
        bracket->wavesCount = 30 + i;
        day->brackets.push_back(bracket);
    }
    return day;
}

TEST(ArenaDataTest, ARunStartsFromTheLastCheckpointReached) {
    // Checkpoints lie five waves apart and the reached wave is rounded down to one: 14 gives 10,
    // and 4 gives 0. No definition is loaded, so the start wave has to follow from the player's
    // record alone.
    const struct {
        int32_t reached, start;
    } cases[] = {{0, 0}, {4, 0}, {5, 5}, {7, 5}, {10, 10}, {14, 10}};
    for (const auto& c : cases) {
        ArenaData data;
        data.Load(Record(c.reached, 0));
        EXPECT_EQ(data.startWave(), c.start) << c.reached;
        EXPECT_EQ(data.GetSnapshot().startWave, c.start) << "the snapshot a request's listeners read";
    }
}

TEST(ArenaDataTest, ARunKeepsTheBestWaveAddsItsTimesAndBossDamageAndRaisesNoLoad) {
    ArenaData data;
    data.Load(Record(7, 0));
    // One bracket of 30 waves puts the boss stage at 31, the figure that the clamp and the boss
    // damage below depend on.
    data.LoadDefinition(DayWithBrackets(1));
    int loads = 0;
    Engine::Object owner;
    // The handler is added after both loads, so the counter sees only what the local updates
    // raise.
    data.DataLoaded.Add(&owner, [&loads] { ++loads; });
    // Wave 3 is below the held 7 and far from the boss, so the wave and the 500 damage are
    // dropped, yet the 20000 of checkpoint time is still added.
    data.UpdateLocalData({3, 500, 20000, 4000});
    EXPECT_EQ(data.reachedWaveNumber(), 7) << "a shorter run";
    EXPECT_EQ(data.raw().bossDamage, 0) << "damage before the boss counts for nothing";
    EXPECT_EQ(data.raw().timeToReachMaxCheckPoint, 20000);
    // Wave 40 is cut to 31, which is past the last wave, so this run's damage counts. Its last
    // wave took 0 ms and is counted as 1.
    data.UpdateLocalData({40, 1234.9, 10000, 0});
    EXPECT_EQ(data.reachedWaveNumber(), data.maxWave() + 1) << "at most the boss stage";
    // The sum is 20000 + 10000 + 1. The first run's 4000 for its last wave is not in it, because
    // that run did not finish the bracket.
    EXPECT_EQ(data.raw().timeToFinishLastWave, 30001) << "the record time counts a last wave of at least 1 ms";
    // The fraction is already gone from the stored record, not just from a getter, and the 500 of
    // the first run was never added.
    EXPECT_EQ(data.raw().bossDamage, 1234);
    EXPECT_TRUE(data.isBoss()) << "the next run fights the boss";
    EXPECT_EQ(loads, 0) << "a local update is no load: it must not drop the leaderboard the end reply stored";
}

TEST(ArenaDataTest, TheBracketIndexIsHeldToTheDaysBracketsAndADayWithoutBracketsHasTheFallbackOne) {
    // The day's levels make three brackets; the definition may list fewer.
    const struct {
        // Two separate limits apply to one index. Index 2 of 2 listed brackets plays the last
        // listed one (31 waves) but keeps board 2, since the boards follow the day's levels. Index
        // 4 with no brackets plays the fallback's 10 waves and is held to board 2.
        int32_t index, brackets, maxWave, board;
    } cases[] = {{0, 2, 30, 0},  {1, 2, 31, 1}, {2, 2, 31, 2}, {7, 3, 32, 2},
                 {-1, 2, 30, 0}, {0, 0, 10, 0}, {4, 0, 10, 2}};
    for (const auto& c : cases) {
        ArenaData data;
        data.Load(Record(0, c.index));
        auto day = DayWithBrackets(c.brackets);
        // Two levels make three boards, so the board index runs from 0 to 2 however many brackets
        // are listed.
        day->bracketLevels = {10, 20};
        data.LoadDefinition(day);
        ASSERT_TRUE(data.currentBracket()) << c.index << " of " << c.brackets;
        EXPECT_EQ(data.maxWave(), c.maxWave) << c.index << " of " << c.brackets;
        EXPECT_EQ(data.leaderBoardIndex(), c.board) << "the board the player's row is asked on, " << c.index;
    }
    ArenaData fallback;
    fallback.Load(Record(0, 0));
    fallback.LoadDefinition(DayWithBrackets(0));
    EXPECT_EQ(fallback.element(), ElementType::Toxic);
    EXPECT_EQ(fallback.faction(), Faction::Agents);
    const struct {
        // Only an exact checkpoint finds its own reward. Wave 7 does not fall back to the 500 of
        // wave 5 but pays the last checkpoint's 1000, as do 15, which is past the end, and -1.
        // Wave 0 is the one case with no reward.
        int32_t wave, amount;
    } checkpoints[] = {{0, 0}, {5, 500}, {10, 1000}, {7, 1000}, {15, 1000}, {-1, 1000}};
    for (const auto& c : checkpoints) {
        const auto rewards = fallback.GetCheckpointRewards(c.wave);
        // The list for wave 0 is empty, and front() on an empty list is undefined, so emptiness is
        // tested first and counted as 0.
        EXPECT_EQ(rewards.empty() ? 0 : rewards.front()->amount, c.amount)
            << "wave " << c.wave << ": the start pays nothing, a wave between checkpoints the last one's";
    }
    EXPECT_EQ(fallback.currentBracket()->ranks.size(), 5u);
}

TEST(ArenaDataTest, ADefinitionWithTheNextArenasStartAnnouncedRunsNoArena) {
    ArenaData data;
    data.Load(Record(0, 0));
    int loads = 0;
    Engine::Object owner;
    data.DataLoaded.Add(&owner, [&loads] { ++loads; });
    // The announced time has to be set before the definition arrives: LoadDefinition then treats
    // the day as over, gives no current bracket and raises no DataLoaded.
    data.SetNextArenaTimeStamp(5000);
    data.LoadDefinition(DayWithBrackets(1));
    EXPECT_FALSE(data.isArena());
    EXPECT_FALSE(data.currentBracket());
    EXPECT_EQ(loads, 0) << "no arena was loaded";
    // Zero clears the announced start, unlike a negative time, which leaves the held one in place.
    data.SetNextArenaTimeStamp(0);
    data.LoadDefinition(DayWithBrackets(1));
    EXPECT_TRUE(data.currentBracket());
    // Two definitions were loaded but only the second one raised the event.
    EXPECT_EQ(loads, 1);
}

TEST(ArenaDataTest, AFreeEntryIsSpentOnlyWhileOneIsHeld) {
    constexpr int64_t kNow = 1767225600;
    int64_t now = kNow;
    auto record = Record(0, 0);
    record->freeEntries = Engine::New<TimeRechargingCurrency>();
    record->freeEntries->amount = 1;
    // `next` is the absolute time of the next refill, not a duration, so the wait is read as next
    // minus now.
    record->freeEntries->next = kNow + 600;
    ArenaData data;
    data.SetFreeEntryRule(FreeEntries(1800, 3));
    // The clock captures `now` by reference, so assigning to the variable later moves the data's
    // time with no further call.
    data.SetClock([&now] { return now; });
    data.Load(record);
    EXPECT_EQ(data.freeEntriesAmount(), 1);
    EXPECT_TRUE(data.isFree());
    EXPECT_TRUE(data.SpendFreeEntry());
    EXPECT_EQ(data.freeEntriesAmount(), 0);
    EXPECT_FALSE(data.isFree()) << "the next run costs tickets";
    // One entry of three was held, so the refill was already running. Spending leaves its 600
    // seconds as they were and does not start a new 1800.
    EXPECT_EQ(data.timeTillNextFreeEntry(), 600);
    EXPECT_FALSE(data.SpendFreeEntry());
    // The refill counts from the very second `next` names, not the one after.
    now = kNow + 600;
    EXPECT_EQ(data.freeEntriesAmount(), 1);
}

TEST(ArenaDataTest, ARunFightsTheBossOncePastTheLastWaveOrOnceTheBossIsHit) {
    // Either condition is enough. With 30 waves, 30 is still an ordinary run and 31 is the boss;
    // at wave 12 a damage of 5 brings the boss, while 0.5 is less than a whole point and does not.
    // Without brackets the fallback's 10 waves move the limit to 11.
    const struct {
        int32_t reached;
        double bossDamage;
        int32_t brackets;
        bool boss;
    } cases[] = {{30, 0, 1, false},   {31, 0, 1, true},  {12, 5, 1, true},
                 {12, 0.5, 1, false}, {10, 0, 0, false}, {11, 0, 0, true}};
    for (const auto& c : cases) {
        ArenaData data;
        auto record = Record(c.reached, 0);
        record->bossDamage = c.bossDamage;
        data.Load(record);
        data.LoadDefinition(DayWithBrackets(c.brackets));
        EXPECT_EQ(data.isBoss(), c.boss) << c.reached << " " << c.bossDamage;
    }
}

TEST(ArenaDataTest, TheBracketsRequirementsAreReadAsTheTablesTextsAndAnUnknownTextAsksNothing) {
    ArenaData data;
    data.Load(Record(0, 0));
    auto day = DayWithBrackets(1);
    day->brackets[0]->elementId = "Nuclear";
    // No faction has this text, so the requirement reads as None rather than failing the load.
    day->brackets[0]->factionId = "Plasma";
    day->brackets[0]->classId = "Sniper";
    data.LoadDefinition(day);
    EXPECT_EQ(data.element(), ElementType::Nuclear);
    EXPECT_EQ(data.faction(), Faction::None);
    EXPECT_EQ(data.weaponType(), WeaponType::SniperRifle);
    // The definition is shared with the data and the text is converted when asked for, so this
    // change shows without another LoadDefinition.
    day->brackets[0]->classId = "SniperRifle";
    EXPECT_EQ(data.weaponType(), WeaponType::None) << "an enumeration's name is no table text";
}

TEST(ArenaDataTest, ABracketWithoutItsWaveCountEndsAtItsLastCheckpoint) {
    ArenaData data;
    data.Load(Record(0, 0));
    auto day = DayWithBrackets(1);
    day->brackets[0]->wavesCount = 0;
    // The four entries are empty; only their number matters, since 4 checkpoints of 5 waves end at
    // wave 20.
    day->brackets[0]->checkPointsRewards.resize(4);
    data.LoadDefinition(day);
    EXPECT_EQ(data.maxWave(), 20);
    // The derived count is written back into the shared record, so code that reads the bracket
    // directly gets the same 20 as maxWave().
    EXPECT_EQ(day->brackets[0]->wavesCount, 20) << "the run is built from the mended bracket too";
}

TEST(ArenaDataTest, ASnapshotHoldsTheNextArenasStartAndTheBossDamageInWholePoints) {
    ArenaData data;
    auto record = Record(12, 0);
    // The snapshot cuts the fraction off rather than rounding: 1234.9 becomes 1234, not 1235.
    record->bossDamage = 1234.9;
    data.Load(record);
    data.SetNextArenaTimeStamp(5000);
    const auto snapshot = data.GetSnapshot();
    EXPECT_EQ(snapshot.nextArenaTimeStamp, 5000);
    EXPECT_EQ(snapshot.bossDamaged, 1234);
    EXPECT_EQ(snapshot.reachedWaveNumber, 12);
}

TEST(ArenaDataTest, TheDayIsAskedForAgainAtItsMidnightOrTheNextArenasStartAndNeverWithoutEither) {
    ArenaDataRaw running;
    running.midnight = 1000;
    const struct {
        // A running day is judged by its midnight alone and a null one by the next arena's start.
        // Both limits are inclusive: 999 does not ask, 1000 does. A start of 0 or -1 is no time at
        // all, so it never asks, however late it is.
        const ArenaDataRaw* running;
        int64_t nextArena, now;
        bool ask;
    } cases[] = {{&running, 0, 999, false}, {&running, 0, 1000, true}, {nullptr, 500, 499, false},
                 {nullptr, 500, 500, true}, {nullptr, 0, 5000, false}, {nullptr, -1, 5000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ArenaData::ShouldGetNewData(c.running, c.nextArena, c.now), c.ask)
            << (c.running ? "running " : "between ") << c.nextArena << " " << c.now;

    ArenaData data;
    data.SetNextArenaTimeStamp(500);
    data.SetNextArenaTimeStamp(-1);
    EXPECT_EQ(data.nextArenaTimeStamp(), 500) << "a reply without the time keeps the one held";
    data.SetClock([] { return int64_t{600}; });
    EXPECT_TRUE(data.shouldGetNewData());

    // Between two arenas the last one's definition is still held; the next one's start decides, not its midnight.
    auto ended = Engine::New<ArenaDataRaw>(running);
    // This midnight lies far beyond the clock's 600, so a check against it would answer false. The
    // held start of 500 has passed, which is what makes the answer true.
    ended->midnight = 10000;
    data.LoadDefinition(ended);
    EXPECT_FALSE(data.isArena());
    EXPECT_TRUE(data.shouldGetNewData()) << "the next arena has started";
}

}  // namespace
}  // namespace Kelvo
