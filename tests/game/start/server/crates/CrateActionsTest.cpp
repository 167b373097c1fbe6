/*
 * Checks crate requests from both ends: the fields an action holds before it is sent, and the
 * rewards it holds after a scripted reply. The field test compares actions directly and sends
 * nothing. The reward test goes through Served, which scripts a reply, sends the action and pumps
 * frames, then through Numbers, which reduces the rewards to their display numbers. The fixture's
 * rewardParsing is given to each action so that a reply can become reward objects.
 */
#include "../RewardsServerFixture.h"
#include "game/model/rewards/CrateReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/start/server/crates/CrateActions.h"

namespace CrateActionsTests {
using namespace ServerTests;
using namespace Kelvo;

/// A district whose star crates are named after the difficulty.
class TestDistrict : public CampaignDistrictBase {
public:
    using CampaignDistrictBase::CampaignDistrictBase;
    // Any difficulty other than Hard falls to "stars", so the Normal claims below expect that
    // name.
    std::string GetCrateId(CampaignMissionBase::Difficulty difficulty) const override {
        return difficulty == CampaignMissionBase::Difficulty::Hard ? "hardStars" : "stars";
    }
};

class CrateActions : public RewardsServerTest {
protected:
    // Returns the same action it was given, so the caller reads the parsed reply straight from it.
    // The wait also ends on a published error, because a refused request need not finish its task.
    template <class T>
    Ref<T> Served(Ref<T> action, const std::string& reply) {
        // The reply is captured by value because the handler is kept by the server and must not
        // refer to the caller's temporary string.
        Script([reply](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, reply}; });
        auto errors = Watch<ServerError>();
        Send(action.template As<ServerAction>());
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone() || !errors->empty(); }));
        return action;
    }
    // Dereferences the list unchecked, so callers first assert that crateRewards is set.
    static std::vector<int32_t> Numbers(const CrateRewards& rewards) {
        std::vector<int32_t> numbers;
        for (const auto& reward : *rewards) numbers.push_back(reward->displayNumber);
        return numbers;
    }
};

TEST_F(CrateActions, EachPostsItsFieldsInOrderUnderItsEndpoint) {
    struct Case {
        Ref<ServerAction> action;
        std::string id;
        Fields fields;
    };
    // The two numbers end up in the analytics name "district_2_3", while the string is posted as
    // districtKey.
    const TestDistrict district(2, 3, "w2d3");
    const std::vector<Case> cases = {
        // Nothing spent: the crate was paid with an ad.
        {New<BuyCrateAction>(4, rewardParsing, 1, BuyCrateAction::Spent{}, "silver", std::nullopt, false, false)
             .As<ServerAction>(),
         "buycrate",
         {{"crateId", "4"}, {"isAd", "1"}}},
        // One currency spent sends all five spends.
        {New<BuyCrateAction>(4, rewardParsing, 10, BuyCrateAction::Spent{0, 0, 0, 0, 20}, "silver", std::string("s9"),
                             true, true)
             .As<ServerAction>(),
         "buycrate",
         {{"crateId", "4"},
          {"isAgain", "True"},
          {"softSpent", "0"},
          {"hardSpent", "0"},
          {"primaryTokenSpent", "0"},
          {"secondaryTokenSpent", "0"},
          {"arenaTokenSpent", "20"},
          {"saleId", "s9"}}},
        {New<ClaimFreeCrateAction>(rewardParsing, 1, "free", false).As<ServerAction>(),
         "claimfreecrate",
         {{"crateId", "1"}}},
        {New<ClaimDistrictCrateAction>(rewardParsing, CampaignMissionBase::Difficulty::Hard, district)
             .As<ServerAction>(),
         "claimdistrictcrate",
         {{"districtKey", "w2d3"}, {"difficulty", "Hard"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        EXPECT_EQ(FieldsOf(*c.action), c.fields) << c.id;
    }
    // The table used Hard, so Normal covers the other crate name.
    auto claimed = New<ClaimDistrictCrateAction>(rewardParsing, CampaignMissionBase::Difficulty::Normal, district);
    EXPECT_EQ(claimed->crateType, "stars");
    EXPECT_EQ(claimed->analyticCrateType, "district_2_3");
}

TEST_F(CrateActions, ABonusShowsTheNumberOfTheRewardBeforeIt) {
    // Reply types 2, 0, 2, 1 give numbers 0, 1, 1, 2. A type 2 entry is a bonus and repeats the
    // current number, which is 0 when nothing came before it; types 0 and 1 each move the number
    // on by one.
    auto bought = Served(
        New<BuyCrateAction>(4, rewardParsing, 1, BuyCrateAction::Spent{50}, "silver", std::nullopt, false, false),
        R"({"id":1,"crateRewards":[{"reward":{"type":1,"amount":5},"type":2},)"
        R"({"reward":{"type":1,"amount":6},"type":0},{"reward":{"type":1,"amount":7},"type":2},)"
        R"({"reward":{"type":1,"amount":8},"type":1}]})");
    ASSERT_TRUE(bought->crateRewards);
    EXPECT_EQ(Numbers(bought->crateRewards), (std::vector<int32_t>{0, 1, 1, 2}));
    EXPECT_EQ((*bought->crateRewards)[3]->rewardType, CrateReward::Type::Guaranteed);
    EXPECT_EQ((*bought->crateRewards)[0]->gameReward->amount(), 5);

    const TestDistrict district(1, 1, "w1d1");
    // District rewards arrive as a plain list with no crate type around each entry, so each one
    // counts and the numbers are simply 1, 2.
    auto stars = Served(New<ClaimDistrictCrateAction>(rewardParsing, CampaignMissionBase::Difficulty::Normal, district),
                        R"({"id":1,"rewards":[{"type":1,"amount":5},{"type":1,"amount":9}]})");
    ASSERT_TRUE(stars->crateRewards);
    EXPECT_EQ(Numbers(stars->crateRewards), (std::vector<int32_t>{1, 2}));

    // The error id makes Served return without rewards, and the list must stay unset rather than
    // become empty.
    auto refused = Served(New<ClaimFreeCrateAction>(rewardParsing, 1, "free", false), R"({"id":4004})");
    EXPECT_FALSE(refused->crateRewards) << "a refused claim shows no rewards";
}

}  // namespace CrateActionsTests
