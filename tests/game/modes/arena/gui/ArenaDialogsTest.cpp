/*
 * Checks the rules behind the arena's screens through their static functions, without building any
 * interface: the levels that bound a bracket, a leaderboard row's texts and figures, the rewards
 * list with its scrolling and marks, the countdown to the next run, and the end screen's verdict.
 * The tests pass in plain values or raw records and compare the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/model/data/competition/ArenaBracketLevels.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/modes/arena/gui/ArenaAutoLaunchOverlayGui.h"
#include "game/modes/arena/gui/ArenaCheckpointRewardGuiRecord.h"
#include "game/modes/arena/gui/ArenaEndScreen.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaRewardsDialog.h"
#include "game/modes/leaderboards/ArenaLeaderBoardPlayer.h"

namespace Kelvo {
namespace {

// As the server places players: level 10 of the levels 10, 20, 30 plays in the first bracket, 11 in the second.
TEST(ArenaBracketLevelsTest, ABracketOpensAfterTheLevelThatEndsTheOneBelowAndTheTopOneIsOpenEnded) {
    const std::vector<int32_t> levels{10, 20, 30};
    // The last argument of the call picks the bound: 1 gives the level a bracket opens at, 0 its
    // last level. Bracket 1 opens at 10 + 1 = 11 and ends at 20. Past the end of the list the
    // opening stays at 31, and 0 means there is no last level.
    const struct {
        int32_t index, opens, last;
    } cases[] = {{0, 1, 10}, {1, 11, 20}, {2, 21, 30}, {3, 31, 0}, {7, 31, 0}, {-1, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelNumberLeaderBoards(levels, c.index, 1), c.opens) << c.index;
        EXPECT_EQ(LevelNumberLeaderBoards(levels, c.index, 0), c.last) << c.index;
    }
    EXPECT_EQ(LevelNumberLeaderBoards({}, 2, 1), 1) << "without levels every bracket opens at once";
    EXPECT_EQ(LevelNumberLeaderBoards({}, 2, 0), 0) << "and none has a last level";
}

Engine::Ref<ArenaLeaderBoardPlayer> Row(int32_t position, int32_t wave, int64_t bossDamage, int32_t bracket) {
    ArenaLeaderBoardItemDataRaw raw;
    raw.position = position;
    raw.wave = wave;
    raw.bossDamage = bossDamage;
    return Engine::New<ArenaLeaderBoardPlayer>(nullptr, "", raw, bracket);
}

// A negative place means the player is somewhere past the part of the board that is known, so -150
// reads as "150+"; 0 is no place at all.
TEST(ArenaLeaderBoardPlayerRecordGuiTest, PositionsPastTheBoardsEndReadAsAFloorAndNoneAsUnranked) {
    EXPECT_EQ(ArenaLeaderBoardPlayerRecordGui::PositionText(7, nullptr), "7");
    EXPECT_EQ(ArenaLeaderBoardPlayerRecordGui::PositionText(-150, nullptr), "150+");
    EXPECT_EQ(ArenaLeaderBoardPlayerRecordGui::PositionText(0, nullptr), "-");
}

TEST(ArenaLeaderBoardPlayerRecordGuiTest, ARowsWavesAreBoundByItsBracketOnlyWhileThatBracketExists) {
    auto bracket = Engine::New<ArenaBracketDataRaw>();
    bracket->wavesCount = 30;
    // Holds bracket 0 only. Wave 31 is cut to that bracket's 30, while the row of bracket 1 has no
    // limit to look up and keeps its own wave.
    const ArenaLeaderBoardPlayerRecordGui::Brackets brackets{bracket};
    EXPECT_EQ(ArenaLeaderBoardPlayerRecordGui::MaxWave(*Row(1, 31, 0, 0), &brackets), 30);
    EXPECT_EQ(ArenaLeaderBoardPlayerRecordGui::MaxWave(*Row(1, 31, 0, 1), &brackets), 31)
        << "a bracket beyond the running ones is read as the row's own wave, not out of range";
    EXPECT_EQ(ArenaLeaderBoardPlayerRecordGui::MaxWave(*Row(1, 12, 0, 0), nullptr), 12) << "between two arenas";
}

TEST(ArenaLeaderBoardPlayerRecordGuiTest, ABossRunShowsTheLastWaveBesideItsDamage) {
    auto bracket = Engine::New<ArenaBracketDataRaw>();
    bracket->wavesCount = 30;
    const ArenaLeaderBoardPlayerRecordGui::Brackets brackets{bracket};
    struct Case {
        int32_t wave;
        int64_t damage;
        int32_t shownWave;
        bool showDamage;
    };
    // Either sign is enough for a boss run: a wave past the bracket's 30, even with no damage, or
    // any damage, even at wave 30. The shown wave stops at 30 in both cases.
    for (const Case& c : {Case{12, 0, 12, false}, Case{30, 0, 30, false}, Case{31, 0, 30, true},
                          Case{31, 4500, 30, true}, Case{30, 1, 30, true}}) {
        const auto results = ArenaLeaderBoardPlayerRecordGui::ResultsOf(*Row(1, c.wave, c.damage, 0), &brackets);
        EXPECT_EQ(results.wave, c.shownWave) << c.wave << " " << c.damage;
        EXPECT_EQ(results.showDamage, c.showDamage) << c.wave << " " << c.damage;
    }
}

/// A day of three brackets of 30 waves and two checkpoints each, the player in `bracket` at `wave`.
Engine::Ref<ArenaData> Day(int32_t bracket, int32_t wave, double bossDamage) {
    auto data = Engine::New<ArenaData>();
    auto record = Engine::New<ArenaPlayerDataRaw>();
    record->leaderBoardIndex = bracket;
    record->reachedWave = wave;
    record->bossDamage = bossDamage;
    data->Load(record);
    auto day = Engine::New<ArenaDataRaw>();
    // Two levels bound three brackets, the last being open-ended: they open at 1, 11 and 21.
    day->bracketLevels = {10, 20};
    for (int i = 0; i < 3; ++i) {
        auto raw = Engine::New<ArenaBracketDataRaw>();
        raw->wavesCount = 30;
        // The first checkpoint pays a reward and the second pays none, yet both count as
        // checkpoints.
        raw->checkPointsRewards = {{Engine::New<DatabaseReward>()}, {}};
        day->brackets.push_back(raw);
    }
    data->LoadDefinition(day);
    return data;
}

TEST(ArenaRewardsDialogTest, ThePlayersBracketEndsWithTheBossAndTheHigherOnesNameTheirTeamLevel) {
    // The player's bracket is number 1, so the list holds brackets 1 and 2. Only the player's own
    // gets the boss as a third entry; the one above keeps its two checkpoints and a reached wave
    // of 0.
    const auto list = ArenaRewardsDialog::BuildBrackets(*Day(1, 14, 0));
    ASSERT_EQ(list.size(), 2u) << "from the player's bracket to the last";
    EXPECT_TRUE(list[0].isCurrentBracket);
    EXPECT_EQ(list[0].unlockTeamLevel, 11) << "level 10 still plays in the bracket below";
    ASSERT_EQ(list[0].checkpoints.size(), 3u);
    EXPECT_EQ(list[0].checkpoints[1].waveNumber, 10);
    EXPECT_TRUE(list[0].checkpoints[2].isBoss());
    EXPECT_EQ(list[0].reachedWave, 14);
    EXPECT_FLOAT_EQ(list[0].progress, 14.0f / 35.0f) << "the boss counts five waves more";
    EXPECT_FALSE(list[1].isCurrentBracket);
    EXPECT_EQ(list[1].unlockTeamLevel, 21);
    EXPECT_EQ(list[1].checkpoints.size(), 2u);
    EXPECT_EQ(list[1].reachedWave, 0);

    // Wave 31 is past the last of 30, so the bar is full at 35 of 35 rather than at 31.
    EXPECT_FLOAT_EQ(ArenaRewardsDialog::BuildBrackets(*Day(0, 31, 500))[0].progress, 1.0f) << "the boss stage";
    // Brackets run from 0 to 2, so index 3 must be held to 2; otherwise the list would be empty or
    // read out of range.
    const auto beyond = ArenaRewardsDialog::BuildBrackets(*Day(3, 0, 0));
    ASSERT_EQ(beyond.size(), 1u) << "a bracket index beyond the day's levels is held to the last bracket";
    EXPECT_TRUE(beyond[0].isCurrentBracket);
}

TEST(ArenaRewardsDialogTest, TheListScrollsThePlayersCheckpointToTheMiddleWithinItsEnds) {
    // Content 2580 high in a view of 1000; a checkpoint row is 258 high.
    EXPECT_FLOAT_EQ(ArenaRewardsDialog::ScrollPosition(2580, 1000, 0), 0);
    // Wave 20 is 20 / 5 = 4 rows down, at 1032; less half the view, 500, the list scrolls to 532.
    EXPECT_FLOAT_EQ(ArenaRewardsDialog::ScrollPosition(2580, 1000, 20), 4 * 258.0f - 500);
    // Nine rows down would ask for 2322 - 500 = 1822, more than the 2580 - 1000 = 1580 the list
    // can scroll.
    EXPECT_FLOAT_EQ(ArenaRewardsDialog::ScrollPosition(2580, 1000, 45), 1580) << "held at the end";
    EXPECT_FLOAT_EQ(ArenaRewardsDialog::ScrollPosition(600, 1000, 45), 0) << "a list shorter than its view";
}

TEST(ArenaCheckpointRewardGuiRecordTest, ACheckpointsMarkTellsPassedWithRewardsPassedAndAhead) {
    const ArenaCheckpointRewards paying{5, {Engine::New<DatabaseReward>()}};
    const ArenaCheckpointRewards empty{10, {}};
    // A wave number of -1 stands for the boss. It gets its own mark whatever wave was reached, so
    // it must not be compared as a wave: -1 would always count as passed.
    const ArenaCheckpointRewards boss{-1, {}};
    EXPECT_EQ(ArenaCheckpointRewardGuiRecord::StateIcon(paying, 7), "kelvo-menu-arena-wave-progress-current");
    // Reaching the checkpoint's very wave counts as passing it; one wave less, below, leaves it
    // ahead.
    EXPECT_EQ(ArenaCheckpointRewardGuiRecord::StateIcon(empty, 10), "kelvo-menu-arena-wave-progress-finished");
    EXPECT_EQ(ArenaCheckpointRewardGuiRecord::StateIcon(empty, 9), "kelvo-menu-arena-wave-progress-future");
    EXPECT_EQ(ArenaCheckpointRewardGuiRecord::StateIcon(boss, 0), "kelvo-menu-arena-wave-progress-boss");
}

TEST(ArenaAutoLaunchOverlayGuiTest, TheCountdownShowsWholeSecondsLeftAndItsRingEmptiesWithinEach) {
    // The seconds left are rounded up for the number, and their fraction fills the ring: 4.75 left
    // shows 5 with the ring at 0.75. A whole second is a full ring, not an empty one. Once time is
    // up the remaining time stays at 0 and the number at 1.
    const struct {
        float launch;
        double now;
        double remaining;
        int32_t shown;
        float fill;
    } cases[] = {{5, 10.0, 5, 5, 1}, {5, 10.25, 4.75, 5, 0.75f}, {5, 14.5, 0.5, 1, 0.5f},
                 {5, 15.0, 0, 1, 0}, {5, 20.0, 0, 1, 0},         {5.5f, 10.1, 5.4, 6, 0.4f}};
    for (const auto& c : cases) {
        const auto tick = ArenaAutoLaunchOverlayGui::Step(10.0, c.launch, c.now);
        EXPECT_NEAR(tick.remaining, c.remaining, 1e-6) << c.now;
        EXPECT_EQ(tick.shown, c.shown) << c.now;
        EXPECT_NEAR(tick.fill, c.fill, 1e-5) << c.now;
    }
}

TEST(ArenaEndScreenTest, TheNextRunStartsByItselfOnlyAfterAWonRunWithAnEntryInTheSameArena) {
    // arenaChanged, affordable, won, firstBossRun, spentLastFree, ignoreLastRun
    EXPECT_TRUE(ArenaEndScreen::AutoLaunchAllowed(false, true, true, false, false, false));
    // This call and the next four each change one argument of the allowed call above, so a failure
    // points to a single condition.
    EXPECT_FALSE(ArenaEndScreen::AutoLaunchAllowed(true, true, true, false, false, false)) << "the arena changed";
    EXPECT_FALSE(ArenaEndScreen::AutoLaunchAllowed(false, false, true, false, false, false)) << "no entry held";
    EXPECT_FALSE(ArenaEndScreen::AutoLaunchAllowed(false, true, false, false, false, false)) << "a lost run";
    EXPECT_FALSE(ArenaEndScreen::AutoLaunchAllowed(false, true, true, true, false, false)) << "the boss's first hit";
    EXPECT_FALSE(ArenaEndScreen::AutoLaunchAllowed(false, true, true, false, true, false)) << "the last free entry";
    // Both of the conditions that refused above, the first boss run and the spent last free entry,
    // are set here, and the last argument overrides them.
    EXPECT_TRUE(ArenaEndScreen::AutoLaunchAllowed(false, true, true, true, true, true))
        << "switched on by hand, only the arena, the entry and the win count";
}

TEST(ArenaEndScreenTest, TheVerdictFollowsTheWavesTheRunGained) {
    // The steps are at 1, 3 and 5 waves gained, 5 being the distance between two checkpoints. A
    // negative gain, a run that ended below the earlier best, reads the same as none.
    const struct {
        int32_t gained;
        std::string id;
    } cases[] = {{-1, "ID_AtLeastYouTried"},
                 {0, "ID_AtLeastYouTried"},
                 {1, "ID_WellDone"},
                 {2, "ID_WellDone"},
                 {3, "ID_UpgradeHeroesToReachNextCheckPoint"},
                 {4, "ID_UpgradeHeroesToReachNextCheckPoint"},
                 {5, "ID_NewCheckPointReached"},
                 {12, "ID_NewCheckPointReached"}};
    for (const auto& c : cases) EXPECT_EQ(ArenaEndScreen::VerdictId(c.gained), c.id) << c.gained;
}

TEST(ArenaEndScreenTest, TheRunsBossDamageCountsInWholePointsHalvesToEven) {
    // Both halves go to the even neighbour, so 1234.5 falls to 1234 while 1235.5 rises to 1236.
    // NaN needs a case of its own, as converting it to an integer is undefined in C++; it counts
    // as 0.
    const struct {
        double damage;
        int32_t shown;
    } cases[] = {{1234.5, 1234}, {1235.5, 1236}, {5750.0, 5750}, {0.4, 0}, {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(ArenaEndScreen::BossDamageOf(c.damage), c.shown) << c.damage;
}

}  // namespace
}  // namespace Kelvo
