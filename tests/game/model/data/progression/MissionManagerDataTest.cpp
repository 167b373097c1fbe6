/*
 * Checks the campaign progress kept per mission: challenge stars, hard plays and their resets,
 * district crates and quick wins paid with an ad. The setters change the held record at once and
 * create a mission's entry when it has none, while Load replaces the state with a record from the
 * server. Normal and hard progress are kept apart throughout.
 */
#include <gtest/gtest.h>

#include "engine/data/JsonSerializer.h"
#include "game/model/data/progression/MissionManagerData.h"

namespace MissionManagerDataTests {
using Kelvo::MissionManagerData;
using Kelvo::MissionManagerDataRaw;
using Difficulty = MissionManagerData::Difficulty;

// The record is read from JSON text, so the tests also cover the key names the server's reply
// uses.
Engine::Ref<MissionManagerDataRaw> RecordOf(std::string_view json) {
    auto raw = Engine::New<MissionManagerDataRaw>();
    Engine::JsonSerializer::ReadInto(Engine::Json::Parse(json), *raw);
    return raw;
}

TEST(MissionManagerDataTest, AnEmptyRecordReadsAsNothingAchievedAndTheFirstMergeCreatesTheEntry) {
    MissionManagerData data(true);
    EXPECT_EQ(data.GetNormalStars(4), 0);
    EXPECT_EQ(data.GetChallengeCompletion(4, 2, true), 0);
    EXPECT_EQ(data.GetHardPlays(4), 0);
    int raised = 0;
    data.ChallengesChanged.Add(&data, [&raised] { ++raised; });
    data.SetChallenges(4, {1, 0, 1}, Difficulty::Normal);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(data.GetNormalStars(4), 2);
    EXPECT_EQ(data.GetHardStars(4), 0);
    // The challenge index starts at 0: index 2 is the third value of {1, 0, 1}. Index 3 lies past
    // the list and reads as 0 rather than failing.
    EXPECT_EQ(data.GetChallengeCompletion(4, 2, false), 1);
    EXPECT_EQ(data.GetChallengeCompletion(4, 3, false), 0);
}

TEST(MissionManagerDataTest, AMergeNeverTakesAStarAwayAndWidensAShortList) {
    struct Case {
        // The merge takes the higher value at each place and the longer length: {1} with {0, 0, 1}
        // becomes {1, 0, 1}. A replay without stars therefore leaves {1, 1, 1} as it was.
        std::vector<int32_t> stored, played, merged;
    };
    for (const Case& item : {Case{{0, 1, 1}, {1, 0, 0}, {1, 1, 1}}, Case{{1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
                             Case{{1}, {0, 0, 1}, {1, 0, 1}}, Case{{}, {0, 1, 0}, {0, 1, 0}}}) {
        MissionManagerData data(true);
        // Skipped for an empty list, so that the last case merges into a mission that has no entry
        // yet.
        if (!item.stored.empty()) data.SetChallenges(7, item.stored, Difficulty::Hard);
        data.SetChallenges(7, item.played, Difficulty::Hard);
        EXPECT_EQ(data.raw().missionData.at(7)->hardChallenges, item.merged);
        EXPECT_TRUE(data.raw().missionData.at(7)->normalChallenges.empty());
    }
}

TEST(MissionManagerDataTest, HardPlaysCountUpAndAResetClearsThemAndCountsItself) {
    MissionManagerData data(true);
    // Despite its name the call adds plays to those held: 1 and then 2 make 3.
    data.SetHardCampaignLimit(9, 1);
    data.SetHardCampaignLimit(9, 2);
    EXPECT_EQ(data.GetHardPlays(9), 3);
    data.SetHardCampaignResets(9);
    EXPECT_EQ(data.GetHardPlays(9), 0);
    EXPECT_EQ(data.GetResetsPurchased(9), 1);
    // Mission 11 has no entry before this, so the reset has to create one and still count itself.
    data.SetHardCampaignResets(11);
    EXPECT_EQ(data.GetResetsPurchased(11), 1);
    EXPECT_EQ(data.GetHardPlays(11), 0);
}

TEST(MissionManagerDataTest, CratesOfTheServersRecordCountPerDifficulty) {
    MissionManagerData data(true);
    // A count of 2 under "crates" covers both difficulties and 1 covers normal only. An entry
    // under "cratesHard" claims the hard crate and says nothing about the normal one.
    data.Load(RecordOf(R"({"crates": {"1-1": 2, "1-2": 1}, "cratesHard": {"1-3": 1}})"));
    EXPECT_TRUE(data.IsDistrictCrateClaimed("1-1", Difficulty::Normal));
    EXPECT_TRUE(data.IsDistrictCrateClaimed("1-1", Difficulty::Hard));
    EXPECT_TRUE(data.IsDistrictCrateClaimed("1-2", Difficulty::Normal));
    EXPECT_FALSE(data.IsDistrictCrateClaimed("1-2", Difficulty::Hard));
    EXPECT_FALSE(data.IsDistrictCrateClaimed("1-3", Difficulty::Normal));
    EXPECT_TRUE(data.IsDistrictCrateClaimed("1-3", Difficulty::Hard));
    data.SetDistrictCrateClaimed(Difficulty::Hard, "2-1");
    EXPECT_FALSE(data.IsDistrictCrateClaimed("2-1", Difficulty::Normal));
    EXPECT_TRUE(data.IsDistrictCrateClaimed("2-1", Difficulty::Hard));
}

TEST(MissionManagerDataTest, AnAdPaidHardQuickWinIsOncePerMissionUntilTheNextRecord) {
    MissionManagerData data(true);
    EXPECT_TRUE(data.IsQuickWinWithAdAvailableForMission(3));
    data.SaveCampaignHardQuickWinWatchedAd(3);
    // The repeat must not count again: the missions are held without duplicates, so the count
    // stays at 1.
    data.SaveCampaignHardQuickWinWatchedAd(3);
    EXPECT_FALSE(data.IsQuickWinWithAdAvailableForMission(3));
    EXPECT_TRUE(data.IsQuickWinWithAdAvailableForMission(4));
    EXPECT_EQ(data.hardQuickWinsWithAdCount(), 1);
    // Loading a record clears the ad wins noted locally, so mission 3 is open again. The key "n"
    // carries the normal challenges, and [1, 1, 0] reads as 2 stars.
    data.Load(RecordOf(R"({"missions": {"3": {"n": [1, 1, 0]}}})"));
    EXPECT_TRUE(data.IsQuickWinWithAdAvailableForMission(3));
    EXPECT_EQ(data.GetNormalStars(3), 2);
}

}  // namespace MissionManagerDataTests
