/*
 * Pins reward records and the replies that carry them. Most tests build a DatabaseReward with the
 * Reward helper, pass it to a function that compares, scales or prints it, and check the result.
 * The two scaling functions differ at the edge of the 32-bit range: a percent share throws, while
 * a multiple wraps. The last two tests cover the JSON form of a message and the reading of a reply
 * that lists rewards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"

namespace RecordTests {

using Kelvo::DatabaseReward;
using Kelvo::RewardType;

// Sets every field checked here, so a case names just what matters to it; param defaults to empty
// and both bounds to 0.
Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount, std::string param = {}, int32_t low = 0,
                                   int32_t high = 0) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    reward->param = std::move(param);
    reward->minAmount = low;
    reward->maxAmount = high;
    return reward;
}

TEST(DatabaseReward, IsTheSameTypeComparesKindAndParamButNotAmounts) {
    struct Case {
        Engine::Ref<DatabaseReward> a, b;
        bool same;
    };
    // Amounts and bounds may differ, but param is compared with its letter case, and an empty
    // param does not match a filled one.
    const Case cases[] = {
        {Reward(RewardType::Soft, 5), Reward(RewardType::Soft, 9, "", 1, 2), true},
        {Reward(RewardType::Card, 1, "Gray"), Reward(RewardType::Card, 2, "Gray"), true},
        {Reward(RewardType::Card, 1, "Gray"), Reward(RewardType::Card, 1, "gray"), false},
        {Reward(RewardType::Card, 1, "Gray"), Reward(RewardType::Card, 1), false},
        {Reward(RewardType::Card, 1, "Gray"), Reward(RewardType::UpgradedHero, 1, "Gray"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->IsTheSameType(*c.b), c.same) << c.a->ToString() << " / " << c.b->ToString();
        // The comparison must give the same answer from either side.
        EXPECT_EQ(c.b->IsTheSameType(*c.a), c.same);
    }
}

TEST(DatabaseReward, APercentShareRoundsUpInSinglePrecisionAndKeepsTheRest) {
    struct Case {
        int32_t amount;
        float percent;
        int32_t share;
    };
    // Half of 7 is 3.5 and rounds up to 4. The cases 10 at 0.1f and 100 at 0.07f need single
    // precision: both floats lie slightly above their decimal value, so a product kept in double
    // would pass 1 and 7 and round up to 2 and 8.
    for (const Case& c : {Case{7, 0.5f, 4}, Case{10, 0.1f, 1}, Case{3, 0.25f, 1}, Case{0, 0.5f, 0}, Case{8, 1.0f, 8},
                          Case{100, 0.07f, 7}}) {
        auto share = DatabaseReward::GetPercentReward(*Reward(RewardType::Card, c.amount, "Gray", 2, 9), c.percent);
        EXPECT_EQ(share->amount, c.share) << c.amount << " at " << c.percent;
        EXPECT_EQ(share->param, "Gray");
        EXPECT_EQ(share->minAmount, 2);
        EXPECT_EQ(share->maxAmount, 9);
    }
    // A share the 32-bit range cannot hold is an error, never an undefined amount.
    EXPECT_THROW(DatabaseReward::GetPercentReward(*Reward(RewardType::Soft, std::numeric_limits<int32_t>::max()), 4),
                 Engine::ConversionError);
}

TEST(DatabaseReward, AMultipleKeepsTheBoundsAndWrapsPastTheRange) {
    auto original = Reward(RewardType::Soft, 5, "", 3, 8);
    auto doubled = DatabaseReward::GetMultipleReward(*original, 2);
    EXPECT_EQ(doubled->amount, 10);
    EXPECT_EQ(doubled->minAmount, 3);
    EXPECT_EQ(doubled->maxAmount, 8);
    EXPECT_EQ(original->amount, 5) << "the original reward is left alone";
    // Twice 2147483647 is 4294967294, which wraps to -2 in 32 bits.
    auto wrapped = DatabaseReward::GetMultipleReward(*Reward(RewardType::Soft, std::numeric_limits<int32_t>::max()), 2);
    EXPECT_EQ(wrapped->amount, -2);
}

TEST(DatabaseReward, ReadsAsTextForLogs) {
    EXPECT_EQ(Reward(RewardType::Card, 3, "Gray", 1, 4)->ToString(),
              "type: Card, amount: 3, param: Gray, minAmount: 1, maxAmount: 4.");
    // A default reward has type 0, which prints as a number where Card prints its name.
    EXPECT_EQ(DatabaseReward().ToString(), "type: 0, amount: 0, param: , minAmount: 0, maxAmount: 0.");
}

TEST(DatabaseMessage, ReadsAsIndentedJsonUnderItsWireKeys) {
    Kelvo::DatabaseMessage message;
    message.heroId = "Gray";
    message.rewards.push_back(Reward(RewardType::Hard, 50));
    const std::string text = message.ToString();
    // The line break is what tells indented text from the compact form; the contents are then
    // checked by parsing the text back.
    EXPECT_NE(text.find('\n'), std::string::npos);
    const Engine::Json json = Engine::Json::Parse(text);
    // The hero id travels under the key data.
    EXPECT_EQ(json.Find("data")->AsString(), "Gray");
    EXPECT_EQ(json.Find("rewards")->items().at(0).Find("amount")->AsInt(), 50);
}

TEST(BuyGoldDatabaseResult, ReadsTheEnvelopeTheRewardsAndTheShowOnlyFlag) {
    Kelvo::BuyGoldDatabaseResult result;
    const Engine::Json reply =
        Engine::Json::Parse(R"({"id":1,"REWARDS":[{"type":6,"amount":80},null],"onlyShowRewards":true})");
    // Two steps fill the result: Overwrite reads its own members, here matching REWARDS in
    // capitals, and ReadEnvelope takes the reply's id.
    Engine::JsonSerializer::Overwrite(reply, result);
    result.ReadEnvelope(reply);
    EXPECT_EQ(result.id, Tarnwick::Core::DatabaseResult::Success);
    // The null counts as an entry, so the rewards after it would keep their positions.
    ASSERT_EQ(result.rewards.size(), 2u);
    EXPECT_EQ(result.rewards[0]->type, RewardType::Hard);
    EXPECT_FALSE(result.rewards[1]) << "a null entry stays absent";
    EXPECT_TRUE(result.onlyShowRewards);
}

}  // namespace RecordTests
