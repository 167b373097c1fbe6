/*
 * Checks the recorded kill times that bots play back, both the shipped ones and those of the
 * player's own runs. A run is recorded by moving the game clock to each kill, and ending it
 * decides whether it becomes the best or the worst series of its mission. New kill times are then
 * generated between those two series. The stored runs must also be found by a new object over the
 * same persistence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/DefinitionAssets.h"
#include "game/modes/versus/bots/PlayerVsBotPreRecordedProgress.h"
#include "game/modes/versus/bots/PlayerVsBotProgressData.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::PVP::PlayerVsBotPreRecordedProgress;
using Kelvo::PVP::PlayerVsBotProgressData;

/// The kill times of the shipped asset, and the player's own runs recorded on the game clock, moved by hand.
class PlayerVsBotProgressDataTest : public DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        shipped = Engine::DefinitionAssets::Load<PlayerVsBotPreRecordedProgress>(
            "definitions/Game/Versus/PlayerVsBotPreRecordedProgress");
        progress = Fresh();
    }
    void TearDown() override {
        // The clock is static, so without the reset the time moved by one test would carry over
        // into the next.
        Engine::Time::ResetForTests();
        DeviceRecordsTest::TearDown();
    }
    // Shares the fixture's persistence and random source, so a second object sees the runs stored
    // through the first.
    Ref<PlayerVsBotProgressData> Fresh() {
        auto data = Engine::New<PlayerVsBotProgressData>();
        data->Construct(persistence);
        data->SetRandom(&random);
        data->Initialize(nullptr);
        return data;
    }
    /// A won run of mission 7 whose kills fall at these times.
    void Win(const std::vector<float>& times, int32_t required) {
        const float start = Engine::Time::floatTime();
        progress->StartMissionRecording(7, start);
        progress->RemoveKillTimeAfterZombieSurprise();
        for (const float time : times) {
            // `BeginFrame` takes a step, not a point in time, so the time already passed since the
            // start is subtracted. Kills at 10 and 20 give two steps of 10. The times must
            // therefore be in ascending order.
            Engine::Time::BeginFrame(time - (Engine::Time::floatTime() - start));
            progress->MarkKillTimeForCurrentRecording();
        }
        progress->EndMissionRecording(required);
    }
    // Returns null when mission 7 has no series. It is looked up anew for each check, because a
    // run or a request can replace or drop the record.
    const Kelvo::PVP::MissionKillTimesRecord* Own() const {
        const auto& recordings = progress->raw().recordings;
        return recordings.count(7) ? recordings.at(7).get() : nullptr;
    }

    Ref<PlayerVsBotPreRecordedProgress> shipped;
    Ref<PlayerVsBotProgressData> progress;
    Engine::Random random{3};
};

TEST_F(PlayerVsBotProgressDataTest, TheShippedSeriesHoldTheVersusMissionsKills) {
    ASSERT_TRUE(shipped);
    shipped->Initialize(PlayerVsBotProgressData::DataVersion);
    for (const int32_t mission : {201, 202, 203, 204}) {
        const auto& recordings = shipped->data()->recordings;
        ASSERT_TRUE(recordings.count(mission)) << mission;
        EXPECT_EQ(recordings.at(mission)->best.size(), 40u) << mission;
    }
    shipped->Initialize(1);
    EXPECT_TRUE(shipped->data()->recordings.empty()) << "another version keeps nothing";
}

TEST_F(PlayerVsBotProgressDataTest, OnlyRunsOfTheRequiredKillsBecomeTheBestOrWorst) {
    Win({10, 20}, 2);
    ASSERT_TRUE(Own());
    EXPECT_EQ(Own()->best, (std::vector<float>{10, 20})) << "a first run is both";
    EXPECT_EQ(Own()->worst, (std::vector<float>{10, 20}));
    Win({14, 30}, 2);
    EXPECT_EQ(Own()->worst, (std::vector<float>{14, 30}));
    Win({12, 25}, 2);
    EXPECT_EQ(Own()->best, (std::vector<float>{10, 20})) << "between the two changes nothing";
    EXPECT_EQ(Own()->worst, (std::vector<float>{14, 30}));
    // One kill at 3 would be faster than any stored run, but 1 of 2 required kills disqualifies
    // it.
    Win({3}, 2);
    EXPECT_EQ(Own()->best, (std::vector<float>{10, 20})) << "a win by forfeit before the kills were done is no run";
    Win({}, 2);
    EXPECT_EQ(Own()->best.size(), 2u) << "nor a win before any kill";

    progress = Fresh();
    ASSERT_TRUE(Own()) << "kept on the device";
    // Each kill is drawn between its best and worst time: 10 to 14 for the first, 20 to 30 for the
    // second. The repeats cover several draws.
    for (int i = 0; i < 20; ++i) {
        const auto times = progress->GenerateKillTimesFor(7, 2);
        ASSERT_TRUE(times);
        EXPECT_GE((*times)[0], 10);
        EXPECT_LE((*times)[0], 14);
        EXPECT_GE((*times)[1], 20);
        EXPECT_LE((*times)[1], 30);
    }
    Win({5, 9, 12}, 3);
    EXPECT_EQ(Own()->worst, (std::vector<float>{5, 9, 12})) << "a new kill count replaces both series";
    // The request itself erases the series, as 4 kills do not match the stored 3, so the next
    // check finds no record.
    EXPECT_FALSE(progress->GenerateKillTimesFor(7, 4)) << "another count drops the series";
    EXPECT_FALSE(Own());
    EXPECT_FALSE(progress->GenerateKillTimesFor(8, 2)) << "no series at all";
}

}  // namespace StartTests
