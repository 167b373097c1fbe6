/*
 * Pins how rewards are converted from records, claimed into the player's stores, ordered for
 * display and rolled from chance tables. The fixture gives the player a known wallet, card and
 * energy state; tests then convert records through parsing and compare the stores before and after
 * a claim. Conversion alone grants nothing, and a claim marks its reward, which RewardManagerGui
 * relies on to avoid paying twice. The later tests work on rows of a small reward sheet and
 * compare what is shown with what is granted.
 */
#include <set>

#include "../cards/EconomyFixture.h"
#include "game/model/records/store/CrateItemConfigData.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace EconomyTests {

// Starts each test from 100 soft currency, no cards and 10 of 40 energy, and offers helpers to
// build one reward or one reward-set row.
class RewardsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Comes after the base SetUp. The next energy point is due 300 seconds after Now(), so
        // none is gained at that moment.
        Receive(R"({"wallet":{"soft":100},"cards":{"cards":{}},
                    "energy":{"amount":10,"next":)" +
                std::to_string(Now() + 300) + R"(,"max":40}})");
    }
    static int64_t Now() { return 1'800'000'000; }
    // Goes through the same conversion as a record from a reply, so the result has the concrete
    // class that belongs to its type.
    Ref<GameReward> Reward(RewardType type, int32_t amount, std::string param = {}) {
        return parsing->ConvertToGameReward(RewardSetRolls::Record(type, amount, std::move(param)));
    }
    // Cells are given in the order of the header below and arrive as text. The table parses them
    // as it would a real sheet, including the JSON of the chance columns.
    Ref<RewardSetsRow> Row(std::vector<std::string> cells) {
        Tarnwick::Core::SheetData sheet{{"id", "softMin", "softMax", "cardRewards", "nanobots", "tickets", "heroXp",
                                         "wingmenXp", "hardMin", "hardMax", "playerXp", "intel"}};
        sheet.push_back({});  // the row of types that a sheet from the server carries
        sheet.push_back({});
        // The cells go into the last row, under the header and the row of types. That second row
        // must not become a reward set, or front() would return an empty one.
        for (auto& cell : cells) sheet.back().push_back(std::move(cell));
        auto table = New<RewardSets>();
        table->ReplaceRows(Tarnwick::Core::ConfigurationResources::ColumnMaps(sheet));
        return table->rows.front();
    }
};

TEST_F(RewardsTest, EachKindAppliesToItsOwnStore) {
    // Energy grows with time, so its clock is fixed; with the real one the expected 17 could be
    // off.
    energy->data()->SetClock([] { return static_cast<double>(Now()); });
    struct Case {
        RewardType type;
        std::string param;
        std::function<int32_t()> read;
        int32_t before;
    };
    const WalletData& purse = *wallet->data();
    const std::vector<Case> cases{
        {RewardType::Soft, "", [&] { return purse.softCurrency(); }, 100},
        {RewardType::Hard, "", [&] { return purse.hardCurrency(); }, 0},
        {RewardType::Intel, "", [&] { return purse.intel(); }, 0},
        {RewardType::EventPrimaryTokens, "", [&] { return purse.primaryEventTokens(); }, 0},
        {RewardType::AbyssalZoneTicket, "", [&] { return purse.abyssalTickets(); }, 0},
        {RewardType::TitanStimulationPack, "", [&] { return purse.titanStimulationPacks(); }, 0},
        {RewardType::Card, "CatalystTier2Kinetic",
         [&] { return inventory->data()->GetCardAmount("CatalystTier2Kinetic"); }, 0},
        {RewardType::Energy, "", [&] { return energy->data()->energyNumber(); }, 10},
    };
    for (const Case& c : cases) {
        Ref<GameReward> reward = Reward(c.type, 7, c.param);
        // Read once before the claim, to show that building the reward has not touched the store.
        EXPECT_EQ(c.read(), c.before) << reward->ToString();
        reward->ClaimRewardLocally();
        EXPECT_TRUE(reward->claimed());
        EXPECT_EQ(c.read(), c.before + 7) << reward->ToString();
    }
}

TEST_F(RewardsTest, AReplyListConvertsInOrderAndAnUnknownKindBecomesSoft) {
    // No reward type has the number 99. Its reward falls back to soft currency and logs one error,
    // so the list keeps its length and order.
    std::vector<Ref<DatabaseReward>> records{RewardSetRolls::Record(RewardType::Soft, 5),
                                             RewardSetRolls::Record(RewardType::Hard, 2),
                                             RewardSetRolls::Record(static_cast<RewardType>(99), 3)};
    Errors errors;
    // With true as the last argument the rewards come back already marked as claimed, and the
    // wallet stays at 100.
    auto rewards = parsing->ConvertToGameRewards(&records, nullptr, true);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_TRUE(rewards[0].As<GameRewardSoft>());
    EXPECT_TRUE(rewards[1].As<GameRewardHard>());
    EXPECT_TRUE(rewards[2].As<GameRewardSoft>());
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(rewards[2]->claimed());
    EXPECT_EQ(wallet->data()->softCurrency(), 100);  // already applied by the reply
    // A null list is accepted and gives no rewards.
    EXPECT_TRUE(parsing->ConvertToGameRewards(nullptr, nullptr, false).empty());
}

TEST_F(RewardsTest, TheHolderClaimsOnceWhereASecondDirectClaimGrantsAgain) {
    auto holder = New<RewardManagerGui>();
    int claiming = 0;
    holder->RewardsClaiming.Add(this, [&] { ++claiming; });
    holder->SetRewardsAndBonusRewards({Reward(RewardType::Hard, 3)}, {Reward(RewardType::Soft, 10)}, "ID_Title");
    holder->ClaimRewardsLocally();
    // The second call must change nothing: the wallet keeps 110 soft and 3 hard, and the event has
    // fired once.
    holder->ClaimRewardsLocally();
    EXPECT_EQ(wallet->data()->softCurrency(), 110);
    EXPECT_EQ(wallet->data()->hardCurrency(), 3);
    EXPECT_EQ(claiming, 1);
    Errors errors;
    // rewards() holds the bonus rewards too: its first entry is the soft bonus, as the wallet goes
    // from 110 to 120. A claim on the reward itself logs an error but still pays, so the guard
    // against double payment lies in the holder.
    holder->rewards().front()->ClaimRewardLocally();
    EXPECT_EQ(wallet->data()->softCurrency(), 120);
    EXPECT_EQ(errors.lines, std::vector<std::string>{"Reward was already claimed on client"});
}

TEST_F(RewardsTest, TheHolderShowsARewardItsFeatureGrantedAlreadyWithoutGrantingItAgain) {
    auto holder = New<RewardManagerGui>();
    auto paid = Reward(RewardType::Soft, 10);
    paid->ClaimRewardLocally();
    // The list mixes a claimed reward with an unclaimed one; the holder has to skip the first
    // without an error and grant the second.
    holder->SetRewards({paid, Reward(RewardType::Hard, 3)}, "ID_Title");
    Errors errors;
    holder->ClaimRewardsLocally();
    EXPECT_EQ(wallet->data()->softCurrency(), 110) << "granted once, by its feature";
    EXPECT_EQ(wallet->data()->hardCurrency(), 3);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(RewardsTest, AllianceExperienceOutsideAnAllianceIsMarkedClaimedAndChangesNothing) {
    std::vector<std::string> lines;
    // Constructs parsing again with an alliance manager that has no alliance, the state this
    // reward has to cope with.
    parsing->Construct(wallet, inventory, energy, {}, {}, {}, {}, {}, {New<Kelvo::Alliances::AllianceManager>()});
    int id = Engine::Log::Listen([&](Engine::LogLevel, std::string_view message) { lines.emplace_back(message); });
    Ref<GameReward> reward = Reward(RewardType::AllianceExperience, 50);
    reward->ClaimRewardLocally();
    // The listener writes to a local vector, so it has to be removed before that vector goes away.
    Engine::Log::Unlisten(id);
    EXPECT_TRUE(reward->claimed());
    EXPECT_EQ(lines, std::vector<std::string>{"Can not claim reward locally Player is not in alliance"});
    EXPECT_EQ(wallet->data()->softCurrency(), 100);
}

TEST_F(RewardsTest, AnAdMultipliesAClaimedReward) {
    Ref<GameReward> reward = Reward(RewardType::Soft, 100);
    reward->ClaimRewardLocally();
    // The ad pays 2 times 100 on top of the first claim, which makes 300 in the wallet. The
    // returned reward covers just the extra 200 and is marked claimed, so showing it in a holder
    // does not grant it again.
    Ref<GameReward> total = parsing->ClaimAdReward(*reward, 2);
    EXPECT_EQ(wallet->data()->softCurrency(), 300);
    EXPECT_EQ(total->amount(), 200);
    EXPECT_TRUE(total->claimed());
}

TEST_F(RewardsTest, OrderNumbersPutFirstTimeRewardsAndBigHeroStacksFirst) {
    Ref<GameReward> hero = Reward(RewardType::Card, 1200, "card_Nolan");
    // Lower numbers come first. The amount is subtracted so that larger stacks lead, but at most
    // 999 of it: 1200 cards give 1001001.
    EXPECT_EQ(hero->sortOrderForGui(), 1000000 + 2000 - 999);
    EXPECT_EQ(Reward(RewardType::Card, 5, "GoldCapsuleElectric")->sortOrderForGui(), 1000000 + 2000 + 2000 - 5);
    EXPECT_EQ(Reward(RewardType::Card, 5, "CatalystTier1Kinetic")->sortOrderForGui(), 1999999);
    hero->SetFirstTimeReward(true);
    // Setting the flag twice must take off the 1000000 only once; otherwise the number would turn
    // negative.
    hero->SetFirstTimeReward(true);
    EXPECT_EQ(hero->sortOrderForGui(), 2000 - 999);
    EXPECT_EQ(Reward(RewardType::NanoBot, 1, "nanobot1")->sortOrderForGui(), 1000000 + 9044);
    EXPECT_EQ(Reward(RewardType::HeroExperience, 1)->sortOrderForGui(), 1999999);
    EXPECT_TRUE(Reward(RewardType::Soft, 1)->IsSameType(*Reward(RewardType::Soft, 4)));
    EXPECT_FALSE(Reward(RewardType::Card, 1, "a")->IsSameType(*Reward(RewardType::Card, 1, "b")));
    // The param decides what a random card stands for: an element name, a tier number, or None
    // when it is neither.
    auto random = Reward(RewardType::RandomCard, 0, "Toxic").As<GameRewardRandomCard>();
    EXPECT_EQ(random->cardType(), GameRewardRandomCard::Type::Element);
    EXPECT_EQ(Reward(RewardType::RandomCard, 0, "3").As<GameRewardRandomCard>()->tier(), 3);
    EXPECT_EQ(Reward(RewardType::RandomCard, 0, "Shiny").As<GameRewardRandomCard>()->cardType(),
              GameRewardRandomCard::Type::None);
}

TEST(ChanceTables, GiveTheirRangeAndRolls) {
    using Range = std::pair<int32_t, int32_t>;
    // Entry i is the chance of getting i + 1 pieces. Here the chances add up to 1, so at least one
    // piece drops; 0.2 and 0.3 leave room for none, so that range starts at 0.
    EXPECT_EQ(RewardSetRolls::Range({0.5f, 0.5f}), Range(1, 2));
    EXPECT_EQ(RewardSetRolls::Range({0.2f, 0.3f}), Range(0, 2));
    // A chance of 1 fixes both ends at 2, even with another entry after it.
    EXPECT_EQ(RewardSetRolls::Range({0.0f, 1.0f, 0.4f}), Range(2, 2));
    EXPECT_EQ(RewardSetRolls::Range({0.0f, 0.6f, 0.4f}), Range(2, 3));
    // These chances add up to more than 1, yet the range still starts at 0.
    EXPECT_EQ(RewardSetRolls::Range({0.7f, 0.3f, 0.4f}), Range(0, 3));
    EXPECT_EQ(RewardSetRolls::RollOnce({0.5f, 0.25f}, 0.49f), 1);
    // A roll equal to the running sum belongs to the next entry: 0.5 gives 2, and 0.75, the full
    // sum, gives nothing. Both sums are exact in binary, so the limits are sharp.
    EXPECT_EQ(RewardSetRolls::RollOnce({0.5f, 0.25f}, 0.5f), 2);
    EXPECT_EQ(RewardSetRolls::RollOnce({0.5f, 0.25f}, 0.75f), 0);
}

TEST_F(RewardsTest, ARewardSetShowsItsPossibleRewardsInDisplayOrder) {
    auto row = Row({"r", "10", "20", R"({"IronCapsuleElectric":[0.5,0.5],"card_Nolan":[0.2]})", R"({"nanobot2":[1]})",
                    "[0.9,0.1]", "0", "0", "0", "0", "15", "3"});
    auto rewards = parsing->GetRewards(row.get());
    std::vector<std::string> shown;
    // A range with equal ends prints as one number, and currencies have no param, so their text
    // starts with the colon. Columns holding 0 yield no reward.
    for (const auto& reward : rewards) shown.push_back(reward->param() + ":" + reward->rewardRange());
    EXPECT_EQ(shown, (std::vector<std::string>{":15", "card_Nolan:0 - 1", "IronCapsuleElectric:1 - 2", "nanobot2:1",
                                               ":1 - 2", ":10 - 20", ":3"}));
    auto first =
        parsing->GetFirstRewards(row.get(), Row({"f", "0", "0", "", "", "", "0", "0", "5", "5", "0", "0"}).get());
    // The hard currency comes from the second row, whose rewards are put first and flagged as
    // first-time ones.
    EXPECT_EQ(first.front()->type(), RewardType::Hard);
    EXPECT_TRUE(first.front()->isFirstTimeReward());
}

TEST_F(RewardsTest, ASetAtItsMinimumGrantsWhatItsRewardsShowAsTheirLeast) {
    // The server grants these for a reward the client showed and granted at its minimum: both must agree.
    auto row = Row({"r", "10", "20", R"({"IronCapsuleElectric":[0.5,0.5],"card_Nolan":[0.2]})", R"({"nanobot2":[1]})",
                    "[0.9,0.1]", "0", "0", "4", "9", "15", "3"});
    // Type, param and amount are joined into one text per reward and kept in sets, so the two
    // sides may list them in different order.
    std::set<std::string> shown, granted;
    for (const auto& reward : parsing->GetRewards(row.get())) {
        reward->SetMinimalReward();
        // card_Nolan has a least amount of 0 and is dropped here, as MinimumRow leaves it out too.
        if (reward->amount() > 0)
            shown.insert(std::to_string(static_cast<int>(reward->type())) + reward->param() + ":" +
                         std::to_string(reward->amount()));
    }
    for (const auto& record : RewardSetRolls::MinimumRow(*row))
        granted.insert(std::to_string(static_cast<int>(record->type)) + record->param + ":" +
                       std::to_string(record->amount));
    EXPECT_EQ(granted, shown);
    EXPECT_EQ(granted.size(), 7u) << "the card that may not drop is left out";
    EXPECT_TRUE(granted.contains(std::to_string(static_cast<int>(RewardType::Soft)) + ":10"));
}

TEST_F(RewardsTest, QuickPlayRollsStayWithinTheSet) {
    Engine::Random random(7);
    auto row = Row({"r", "10", "20", R"({"card_Nolan":[0.5]})", "", "[1]", "0", "0", "0", "0", "4", "0"});
    for (int i = 0; i < 50; ++i) {
        // Three plays add up in one record per currency: soft lies between 3 times 10 and 3 times
        // 20, and experience is 3 times 4.
        auto records = GameRewardParsing::GetRewards(*row, 3, random);
        ASSERT_GE(records.size(), 3u);
        EXPECT_EQ(records[0]->type, RewardType::Soft);
        EXPECT_GE(records[0]->amount, 30);
        EXPECT_LE(records[0]->amount, 60);
        EXPECT_EQ(records[1]->type, RewardType::PlayerExperience);
        EXPECT_EQ(records[1]->amount, 12);
        // Card records may come in between or not, so the tickets are looked up from the end. A
        // chance of 1 gives exactly one ticket per play.
        EXPECT_EQ(records.back()->type, RewardType::QuickWinTicket);
        EXPECT_EQ(records.back()->amount, 3);
    }
    auto empty = Row({"e", "0", "0", "", "", "", "0", "0", "0", "0", "0", "0"});
    // Zero columns produce no records at all, not records with an amount of 0.
    EXPECT_TRUE(GameRewardParsing::GetRewards(*empty, 2, random).empty());
}

TEST_F(RewardsTest, ACrateItemGivesEachSeparateRecordAndOneRangeOverItsProbabilities) {
    struct Shown {
        int32_t min, max, weight;
        // The defaulted comparison also supplies equality, which the vector check below needs.
        auto operator<=>(const Shown&) const = default;
    };
    const auto parse = [&](const std::string& json) {
        return parsing->ParseCrateConfigRow(*Engine::JsonSerializer::FromText<Ref<CrateItemConfigData>>(json));
    };
    auto cards =
        parse(R"({"rewardId":"card_Nolan","separateRecords":[{"amount":1,"weight":50},{"amount":5,"weight":10}],)"
              R"("probabilities":[{"amount":2,"weight":30},{"amount":4,"weight":20}]})");
    std::vector<Shown> shown;
    for (const auto& reward : cards) {
        EXPECT_TRUE(reward.As<GameRewardCard>());
        shown.push_back({reward->minNumberForGui(), reward->maxNumberForGui(), reward->weight()});
    }
    // The separate records keep their own amount and weight. The probabilities merge into a single
    // range from 2 to 4 whose weight is 30 + 20.
    EXPECT_EQ(shown, (std::vector<Shown>{{1, 1, 50}, {5, 5, 10}, {2, 4, 50}}));
    EXPECT_EQ(cards[0]->sortOrderForPossibilityGui(), 2000 - 1) << "a hero card's possibility order";

    // With no separateRecords key the single reward comes from the probabilities alone.
    auto nanobots = parse(R"({"rewardId":"nanobot2","probabilities":[{"amount":3,"weight":1}]})");
    ASSERT_EQ(nanobots.size(), 1u);
    EXPECT_TRUE(nanobots[0].As<GameRewardNanoBot>());
    auto tickets = parse(R"({"rewardId":"tickets","separateRecords":[{"amount":2,"weight":5}],"probabilities":[]})");
    ASSERT_EQ(tickets.size(), 1u) << "an empty probability list adds no range";
    EXPECT_TRUE(tickets[0].As<GameRewardQuickWinTicket>());
}

}  // namespace EconomyTests
