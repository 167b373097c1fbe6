/*
 * Pins the exact texts that rewards, frame rates, missions, reloads and abilities take as
 * analytics parameters. The formatters are free functions without shared state, so each test feeds
 * one input and compares the JSON text character by character, key order included. Missing input
 * has a fixed form too: the word "null" in quotes or an empty list.
 */
#include <gtest/gtest.h>

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"

namespace Kelvo {

TEST(AnalyticsEventFormating, RewardsAreNumberedWithTheirTypeNameAndANullTextForNoId) {
    auto soft = Engine::New<DatabaseReward>();
    soft->type = RewardType::Soft;
    // No param is set on this reward, so its reward_id becomes the text "null" and not a JSON
    // null.
    soft->amount = 250;
    auto card = Engine::New<DatabaseReward>();
    card->type = RewardType::Card;
    card->param = "soldier";
    card->amount = 3;
    const auto pairs = AnalyticsEventFormating::GetRewardsFormattedData(std::vector{soft, card});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, "reward1");
    EXPECT_EQ(pairs[0].second.Text(), R"([{"type":"Soft","reward_id":"null","amount":250}])");
    EXPECT_EQ(pairs[1].second.Text(), R"([{"type":"Card","reward_id":"soldier","amount":3}])");
    // The value is an array of one object; this format drops the outer brackets and leaves the
    // object.
    EXPECT_EQ(AnalyticsEventFormating::RewardValueFormat(pairs[1].second),
              R"({"type":"Card","reward_id":"soldier","amount":3})");
    EXPECT_TRUE(AnalyticsEventFormating::GetRewardsFormattedData(std::vector<Engine::Ref<DatabaseReward>>{}).empty());
}

TEST(AnalyticsEventFormating, RewardKeysSplitTheFirstLettersBeforeDigits) {
    // The result is the first run of letters that digits follow, an underscore, and those digits.
    // In "x-reward3b" the x is passed over because a dash follows it, and the b after the digit is
    // dropped. Without digits both parts stay empty, which leaves "_".
    EXPECT_EQ(AnalyticsEventFormating::RewardKeyFormat("reward12"), "reward_12");
    EXPECT_EQ(AnalyticsEventFormating::RewardKeyFormat("x-reward3b"), "reward_3");
    EXPECT_EQ(AnalyticsEventFormating::RewardKeyFormat("reward"), "_");
}

TEST(AnalyticsEventFormating, FrameRateChunksStayUnderAHundredCharacters) {
    // With brackets and commas n values of 60 take 3n + 1 characters: 32 make 97, while 33 would
    // make 100 and miss the limit. The other 8 of the 40 go into the second chunk.
    const auto chunks = AnalyticsEventFormating::GetFpsFormattedData(std::vector<int32_t>(40, 60));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].first, "fps1");
    EXPECT_EQ(chunks[0].second.Text().size(), 97u);
    EXPECT_EQ(chunks[1].second.Text(), "[60,60,60,60,60,60,60,60]");
    std::vector<int32_t> mixed;
    // Values of one to three digits (0, 37, 74, 111 and so on) make chunks break at uneven places,
    // so the limit is tested beyond equal widths.
    for (int32_t i = 0; i < 200; ++i) mixed.push_back(i * 37 % 1000);
    for (const auto& [key, chunk] : AnalyticsEventFormating::GetFpsFormattedData(mixed))
        EXPECT_LT(chunk.Text().size(), 100u) << key;
    EXPECT_TRUE(AnalyticsEventFormating::GetFpsFormattedData({}).empty());
}

TEST(AnalyticsEventFormating, MissingMissionsGiveNullTextsAndReloadsAreObjectsNotArrays) {
    using namespace AnalyticsEventFormating;
    // The cast picks the overload by mission type, which a bare nullptr could not do; each type
    // has its own set of keys even when there is no mission.
    EXPECT_EQ(GetStructureFormat(static_cast<const CampaignMission*>(nullptr), false),
              R"([{"difficulty":"null","world":"null","district":"null","mission":"null","mission_type":"null"}])");
    EXPECT_EQ(GetStructureFormat(static_cast<const DailyOpMission*>(nullptr), true),
              R"([{"element":"null","level":"null","type":"null"}])");
    EXPECT_EQ(GetStructureFormat(static_cast<const DarkZoneMission*>(nullptr), false),
              R"([{"id":"null","stage":"null"}])");
    EXPECT_EQ(GetSuccessReloadFormat(3, 1), R"({"good":3,"perfect":1})");
    EXPECT_EQ(GetFailedReloadFormat(2, 5), R"({"pressed":2,"not_pressed":5})");
    EXPECT_EQ(GetRepeatStructureFormat({{{"name", Engine::Json("Nol")}, {"value", Engine::Json(4)}},
                                        {{"name", Engine::Json("Fro")}, {"value", Engine::Json(0)}}}),
              R"([{"name":"Nol","value":4},{"name":"Fro","value":0}])");
    // An entry without an ability is left out whatever its count, here 2, and the list stays a
    // valid empty array.
    EXPECT_EQ(GetAbilitiesUsedFormattedData({{nullptr, 2}}), "[]");
}

}  // namespace Kelvo
