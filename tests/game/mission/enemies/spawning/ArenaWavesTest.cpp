/*
 * Plays arena runs frame by frame, at about thirty frames a second, and checks where a run starts,
 * which wave an index stands for, when a wave ends and what stopping does. Further tests follow
 * the difficulty factors onto the mission and the condition that watches for a checkpoint. A wave
 * ends only after its enemies are dead, so tests that need the next one have to kill them.
 */
#include "../../../model/tables/TablesFixture.h"
#include "ArenaFixture.h"
#include "game/mission/runtime/conditions/MissionEndConditions.h"

namespace MissionTests {
namespace {

TEST_F(ArenaTest, ARunStartsAtItsLastCheckpointAfterThreeSecondsUnderTheRowOfItsBlockOfFiveWaves) {
    // The index is the multiple of five at or below the wave reached: 12 gives 10 and 33 gives 30.
    // Index 0 still gets the first row, as -1 / 5 is 0 in integer division, and index 30 asks for
    // a sixth row and gets the fourth, with 1.4.
    struct Case {
        int32_t reached, max, index;
        float health;
    };
    // Rows serve (index - 1) / 5: indices 0 to 5 the first, 6 to 10 the second; a checkpoint at or past the last
    // wave starts at the last wave.
    for (const Case& c : {Case{12, 30, 10, 1.2f}, Case{0, 30, 0, 1.1f}, Case{33, 32, 30, 1.4f}}) {
        SCOPED_TRACE(c.reached);
        Waves(31);
        auto arena = Start(c.reached, c.max);
        EXPECT_EQ(arena->currentWaveIndex(), c.index);
        EXPECT_NEAR(arena->timeToWaveStart(), 3, 0.05f);
        // 85 frames fall just short of three seconds and 95 just beyond, so the wave has to begin
        // between the two checks.
        Frames(85);
        EXPECT_TRUE(spawner->aliens().empty()) << "nothing comes before the three seconds";
        Frames(10);
        EXPECT_FLOAT_EQ(mission->enemyHpCoefficient(), c.health);
        // The next case uses the same two points, so this run has to let go of them first.
        arena->StopSpawning();
    }
}

TEST_F(ArenaTest, PastTheLastWaveTheLastAuthoredWavesRepeatAndAnIndexOutsideTheListTakesTheNearestWave) {
    // The last five waves are 25 to 29, so 30 takes 25, 34 takes 29 and 35 begins the round again
    // at 25. Addresses are compared because the waves are all alike.
    Waves(30);
    auto arena = Start(0, 30);
    for (auto [index, authored] : {std::pair{30, 25}, {34, 29}, {35, 25}, {29, 29}})
        EXPECT_EQ(arena->GetCurrentWave(index), &settings->waves[static_cast<size_t>(authored)]) << index;
    ignoredErrors.push_back("Can not find wave");
    // Two waves are fewer than the five to repeat, so index 7 takes the last wave and -1 the
    // first.
    Waves(2);
    EXPECT_EQ(arena->GetCurrentWave(-1), &settings->waves[0]);
    EXPECT_EQ(arena->GetCurrentWave(7), &settings->waves[1]);
}

TEST_F(ArenaTest, AWaveEndsOnlyWhenItsPointsAreSpentAndNoEnemyLivesAndTheNextWaitsFiveSecondsOrLessWhenSkipped) {
    Waves(3);
    auto arena = Start(0, 30);
    std::vector<int32_t> seen;
    arena->waveCompleted.Add(this, [&] { seen.push_back(arena->currentWaveIndex()); });
    // An enemy of an earlier time still standing keeps the wave from ending.
    auto straggler = spawner->SpawnZombieAtPosition({0, 0, 30}, nullptr, false, nullptr, kind);
    ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 3; }));
    EXPECT_FLOAT_EQ(arena->timeToWaveStart(), 0) << "never negative while a wave runs";
    // The loop runs over a copy, as a death takes the enemy out of the spawner's own list.
    for (const auto& alien : std::vector(spawner->aliens()))
        if (alien != straggler) alien->destroyableObject()->DoDamage(Hit(1000));
    Frames(60);
    EXPECT_TRUE(seen.empty());
    straggler->destroyableObject()->DoDamage(Hit(1000));
    ASSERT_TRUE(FramesUntil([&] { return !seen.empty(); }, 30));
    EXPECT_EQ(seen, std::vector<int32_t>{1}) << "the handlers see the next index";
    EXPECT_NEAR(arena->timeToWaveStart(), 5, 0.05f);
    arena->SkipWaitingForWave();
    EXPECT_NEAR(arena->timeToWaveStart(), 0.4f, 1e-3f);
    ASSERT_TRUE(FramesUntil([&] { return !spawner->aliens().empty(); }, 30));
}

TEST_F(ArenaTest, StoppingTheArenaStopsThePointsOfTheRunningWaveToo) {
    // Forty units from one point keep the wave far from finished when the arena is stopped.
    Waves(1, 40);
    auto arena = Start(0, 30);
    ASSERT_TRUE(FramesUntil([&] { return !spawner->aliens().empty(); }));
    arena->StopSpawning();
    // A unit already on its way may still come; nothing after it.
    Frames(5);
    const size_t placed = spawner->aliens().size();
    Frames(300);
    EXPECT_EQ(spawner->aliens().size(), placed);
    EXPECT_LT(placed, 5u);
    EXPECT_FALSE(left->isSpawning());
}

TEST_F(ArenaTest, TheBaseCoefficientsMultiplyTheRowOnTheMission) {
    Waves(11);
    auto arena = Start(10, 30);
    Frames(100);
    arena->enemyHpCoefficient = 2;
    arena->enemyDamageCoefficient = 3;
    arena->enemyMovementSpeedCoefficient = 0.5f;
    arena->RecalculateMissionDifficulty();
    EXPECT_FLOAT_EQ(mission->enemyHpCoefficient(), 2 * 1.2f);
    EXPECT_FLOAT_EQ(mission->enemyDamageCoefficient(), 3 * 1.16f);
    EXPECT_FLOAT_EQ(mission->enemyMovementSpeedCoefficient(), 0.5f * 1.02f);
    // The base health factor of 2 leaves the boss alone: 6500 is the plain value of the second
    // row.
    EXPECT_FLOAT_EQ(arena->bossHP(), 6500);
}

TEST_F(ArenaTest, TheCheckpointConditionHoldsFiveWavesAfterTheStartUnlessThoseReachTheLastWave) {
    ignoredErrors.push_back("Condition was already initialized before.");
    for (auto [reached, holds] : {std::pair{5, true}, std::pair{15, false}}) {
        SCOPED_TRACE(reached);
        Waves(21);
        auto arena = Start(reached, 20);
        // From 5 the target is 10, below the last wave of 20. From 15 it is 20, the last wave
        // itself, so nothing is reported.
        WaveReachedCondition condition;
        condition.Construct(spawner);
        std::vector<bool> reports;
        condition.ConditionStateChanged = [&reports](bool value) { reports.push_back(value); };
        condition.Initialize();
        // The second call must only log the ignored error; a second subscription would double the
        // reports.
        condition.Initialize();
        // Six waves take the index from 5 to 11, past the target of 10, and over that time true
        // and then false are reported, once each.
        for (int wave = 0; wave < 6; ++wave) {
            const int32_t index = arena->currentWaveIndex();
            ASSERT_TRUE(FramesUntil([&] {
                KillAll();
                return arena->currentWaveIndex() > index;
            }));
        }
        EXPECT_EQ(reports, holds ? (std::vector<bool>{true, false}) : std::vector<bool>{});
        condition.Destroy();
        arena->StopSpawning();
    }
}

}  // namespace
}  // namespace MissionTests
