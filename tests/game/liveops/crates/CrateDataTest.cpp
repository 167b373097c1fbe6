/*
 * Builds crate types from hand-made config rows and checks what they answer about prices, purchase
 * limits, free crates, bonus steps and guarantees. A test describes rows as RowSpec values,
 * MakeRow turns each into the text table that a config row deserializes, and the fixture's Make
 * hands the rows to a crate together with its services. The clock and the arena are reached
 * through lambdas that capture the fixture, so a test can change either after the crate exists;
 * the wallet and the counters are handed to each crate made in a test. The sale rounding at the
 * end needs none of this and is called directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/liveops/crates/ArenaCrateData.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {
namespace {

constexpr int64_t kDay = 86400;
// A whole number of days, so it falls on a day boundary; expected waits are measured from it.
constexpr int64_t kMidnight = 1000 * kDay;

// The defaults give one crate for 150 hard, with no second currency, no free crates and no
// purchase limit, so a test sets just the fields it is about.
struct RowSpec {
    int32_t id = 1;
    int32_t amount = 1;
    std::string priceType = "hard";
    int32_t price = 150;
    std::string secondary = "none";
    int32_t secondaryPrice = 0;
    int32_t freeCrates = 0;
    int32_t cooldown = 0;
    int32_t reset = 0;
    // -1 means no limit, while 0 means that nothing can be bought.
    int32_t maxBuys = -1;
    std::string bonus;
    std::string hint;
};

// Lets a changed row be written inside an initializer list: the callback edits a default row,
// which is then returned by value.
template <class F>
RowSpec Spec(F change) {
    RowSpec spec;
    change(spec);
    return spec;
}

Engine::Ref<CrateShopConfigRow> MakeRow(const RowSpec& spec) {
    auto row = Engine::New<CrateShopConfigRow>();
    // Numbers go in as text because the row is read from strings. The repeat price is 10 below the
    // first one (150 gives 140), so a test can tell which was used. The two original prices and
    // four discounts all differ, so the value returned shows which currency and which kind of
    // purchase was picked.
    row->Deserialize({{"Id", std::to_string(spec.id)},
                      {"CrateType", "HeroCrate"},
                      {"Amount", std::to_string(spec.amount)},
                      {"PriceType", spec.priceType},
                      {"Price", std::to_string(spec.price)},
                      {"AgainPrice", std::to_string(spec.price - 10)},
                      {"PriceTypeSecondary", spec.secondary},
                      {"PriceSecondary", std::to_string(spec.secondaryPrice)},
                      {"AgainPriceSecondary", std::to_string(spec.secondaryPrice)},
                      {"GuaranteedGuiHint", spec.hint},
                      {"OriginalGuiPrices", "[200,20]"},
                      {"DiscountGui", "[10,20,30,40]"},
                      {"FreeCrates", std::to_string(spec.freeCrates)},
                      {"FreeCrateCooldown", std::to_string(spec.cooldown)},
                      {"FreeCrateReset", std::to_string(spec.reset)},
                      {"MaxBuys", std::to_string(spec.maxBuys)},
                      {"BonusCrate", spec.bonus},
                      {"AdCrate", "1"},
                      {"AdCrateAmount", "2"}});
    return row;
}

/// A crate type over hand-made rows, a wallet and a clock that the test moves; all tutorials are done.
class CrateDataTest : public ::testing::Test {
protected:
    // The explicit template argument selects the template below, so this overload does not call
    // itself.
    Engine::Ref<CrateData> Make(const std::vector<RowSpec>& specs) { return Make<CrateData>(specs); }

    template <class Kind>
    Engine::Ref<CrateData> Make(const std::vector<RowSpec>& specs) {
        CrateServices services;
        services.runningArena = [this] { return arena; };
        services.now = [this] { return now; };
        // This stays fixed when a test moves the clock, even once the clock has passed it.
        services.nextMidnight = [] { return kMidnight; };
        services.allTutorialsComplete = [] { return true; };
        services.wallet = wallet;
        CrateData::Rows rows;
        for (const RowSpec& spec : specs) rows.push_back(MakeRow(spec));
        return Engine::New<Kind>(services, rows, nullptr, counters);
    }

    // Loads a fresh record, so the balance is replaced rather than added to. Crates already made
    // see the new balance, which the currency test relies on.
    void SetHard(int32_t amount) {
        auto record = Engine::New<WalletDataRaw>();
        record->hard = amount;
        wallet->Load(record);
    }

    // One hour before kMidnight, which is where the 3600 in the expected waits comes from.
    double now = static_cast<double>(kMidnight - 3600);  // 23:00
    std::optional<RunningArena> arena;
    Engine::Ref<WalletData> wallet = Engine::New<WalletData>();
    Engine::Ref<PlayerCratesDataRaw> counters = Engine::New<PlayerCratesDataRaw>();
};

TEST_F(CrateDataTest, TheSmallerAmountIsTheFirstRowAndOneRowAnswersForBoth) {
    // The larger row is given first on purpose: place 1 must still answer with id 1, so the order
    // comes from the amounts and not from the input.
    auto two = Make({Spec([&](RowSpec& r) {
                         r.id = 2;
                         r.amount = 10;
                     }),
                     Spec([&](RowSpec& r) {
                         r.id = 1;
                         r.amount = 1;
                     })});
    EXPECT_TRUE(two->hasMultipleConfigRows());
    EXPECT_EQ(two->GetCrateId(1), 1);
    EXPECT_EQ(two->GetCrateId(2), 2);
    // 7 names neither row, and the answer is the smaller row's amount, 1, rather than 10.
    EXPECT_EQ(two->GetCrateCount(7), 1);
    auto one = Make({Spec([&](RowSpec& r) {
        r.id = 5;
        r.amount = 1;
    })});
    EXPECT_FALSE(one->hasMultipleConfigRows());
    EXPECT_EQ(one->GetCrateId(2), 5);
    EXPECT_EQ(one->GetCrateCurrency(2), one->GetCrateCurrency(1));
}

TEST_F(CrateDataTest, PurchaseLimits) {
    struct Case {
        int32_t maxBuys, buys;
        bool canBuy;
    };
    // With a limit of 5, four buys leave one and five leave none; a limit of 0 refuses before any
    // buy. First and repeat purchases must give the same answer in each case.
    for (const Case& c : {Case{-1, 1000, true}, Case{5, 4, true}, Case{5, 5, false}, Case{0, 0, false}}) {
        auto crate = Make({Spec([&](RowSpec& r) { r.maxBuys = c.maxBuys; })});
        crate->Counters(1).buys = c.buys;
        EXPECT_EQ(crate->canBeBought(), c.canBuy) << c.maxBuys << " " << c.buys;
        EXPECT_EQ(crate->CanBeBoughtAgain(), c.canBuy) << c.maxBuys << " " << c.buys;
    }
}

TEST_F(CrateDataTest, TheNextFreeCrateWaitsForTheCooldownAndThePeriodsEnd) {
    // The later of two moments decides. At 23:00 the cooldown of 14400 s ends in four hours and
    // the one-day period in 3600 s, so the wait is 14400.
    auto crate = Make({Spec([&](RowSpec& r) {
        r.freeCrates = 1;
        r.cooldown = 14400;
        r.reset = 1;
    })});
    EXPECT_TRUE(crate->hasNotification());  // none opened yet
    crate->Counters(1).lastFreeCrateClaimTime = static_cast<int64_t>(now);
    crate->Counters(1).freeCrateBuysCount = 1;
    EXPECT_EQ(crate->timeTillNextCrate(), 14400);  // 03:00, after the next midnight
    EXPECT_FALSE(crate->hasNotification());

    // With a reset of 3 and one midnight counted, two are still to come: 3600 s to the next and a
    // day more, 90000 s, which outlasts the 14400 s cooldown.
    auto longer = Make({Spec([&](RowSpec& r) {
        r.freeCrates = 1;
        r.cooldown = 14400;
        r.reset = 3;
    })});
    longer->Counters(1).lastFreeCrateClaimTime = static_cast<int64_t>(now);
    longer->Counters(1).freeCrateBuysCount = 1;
    longer->Counters(1).midnights = 1;
    EXPECT_EQ(longer->timeTillNextCrate(), 3600 + kDay);  // the midnight after the next one
    // Moves the clock by exactly the wait, so the crate must be free at that very moment and not
    // just after it.
    now += 3600 + kDay;
    EXPECT_TRUE(longer->hasNotification());
}

TEST_F(CrateDataTest, TheBonusChainCarriesOpenedCratesOverItsSteps) {
    const std::string chain =
        R"([{"cratesToGet":10,"amount":5,"heroIds":["Kara"]},{"cratesToGet":20,"amount":9,"heroIds":["Vex"]}])";
    auto crate = Make({Spec([&](RowSpec& r) { r.bonus = chain; })});
    ASSERT_TRUE(crate->hasBonusReward());
    EXPECT_EQ(crate->serverDataForBonus()->bonusRequired, 10);
    crate->serverDataForBonus()->bonusProgress = 8;
    EXPECT_TRUE(crate->UpdateBonusData(25));  // 8 + 25 - 10 = 23, 23 - 20 = 3
    // Both steps were completed, so the index passes the end of the two-step chain and returns to
    // 0, and the leftover 3 counts towards the first step again.
    EXPECT_EQ(crate->serverDataForBonus()->bonusIndex, 0);
    EXPECT_EQ(crate->serverDataForBonus()->bonusProgress, 3);
    // 3 + 6 = 9 is one short of the 10 needed, so no step completes and the progress is just
    // stored.
    EXPECT_FALSE(crate->UpdateBonusData(6));
    EXPECT_EQ(crate->serverDataForBonus()->bonusProgress, 9);

    // A step that needs no crates completes nothing rather than for ever.
    auto empty = Make({Spec([](RowSpec& r) { r.bonus = R"([{"cratesToGet":0,"amount":1,"heroIds":[]}])"; })});
    EXPECT_FALSE(empty->UpdateBonusData(3));
    EXPECT_FALSE(Make({RowSpec{}})->UpdateBonusData(3));
}

TEST_F(CrateDataTest, TheSecondCurrencyTakesOverWhenTheFirstIsTooDear) {
    auto crate = Make({Spec([&](RowSpec& r) {
        r.priceType = "hard";
        r.price = 150;
        r.secondary = "soft";
        r.secondaryPrice = 9000;
    })});
    const auto& prices = *crate->GetCrateCurrency(1);
    // 100 covers neither the first price of 150 nor the repeat price of 140, so both kinds of
    // purchase move to soft. The original price is then the second of its pair, 20, and the repeat
    // discount the last of the four, 40.
    SetHard(100);
    EXPECT_EQ(prices.GetPrice(false, 1.f)->currencyType(), CurrencyType::Soft);
    EXPECT_EQ(prices.GetOriginalPrice(1.f), 20);
    EXPECT_FLOAT_EQ(prices.GetGuiHintDiscount(true, 1.f), 40);
    EXPECT_EQ(prices.GetPrice(false, 0.5f)->currencyType(), CurrencyType::Hard);  // 75 is affordable
    // A balance equal to the price is enough, so hard is used again.
    SetHard(150);
    EXPECT_EQ(prices.GetPrice(true, 1.f)->amount(), 140);
    EXPECT_FLOAT_EQ(prices.GetGuiHintDiscount(false, 1.f), 10);

    // Without a second currency there is nothing to fall back on, so hard stays the answer even at
    // a balance of 0.
    auto single = Make({Spec([&](RowSpec& r) { r.price = 150; })});
    SetHard(0);
    EXPECT_EQ(single->GetCrateCurrency(1)->GetPrice(false, 1.f)->currencyType(), CurrencyType::Hard);
}

TEST_F(CrateDataTest, AGuaranteedHintHidesTheDiscount) {
    struct Case {
        const char* text;
        CrateGuaranteed::Type type;
    };
    // A number is read as a tier and a known name as an element or a faction. Unknown text counts
    // as no guarantee, so the row's discount of 10 shows again.
    for (const Case& c : {Case{"3", CrateGuaranteed::Type::Tier}, Case{"Toxic", CrateGuaranteed::Type::Element},
                          Case{"Mercs", CrateGuaranteed::Type::Faction}, Case{"Shiny", CrateGuaranteed::Type::None}}) {
        auto crate = Make({Spec([&](RowSpec& r) { r.hint = c.text; })});
        const auto& prices = *crate->GetCrateCurrency(1);
        EXPECT_EQ(prices.GetGuaranteedHint().type, c.type) << c.text;
        EXPECT_FLOAT_EQ(prices.GetGuiHintDiscount(false, 1.f), c.type == CrateGuaranteed::Type::None ? 10.f : 0.f);
    }
    EXPECT_EQ(CrateGuaranteed("3").tier, 3);
}

// The arena's crate names the running arena's element as its guarantee, on each row that hints at all, and holds
// nothing while no arena runs.
TEST_F(CrateDataTest, TheArenaCrateHintsTheArenasElementAndIsEmptyWithoutAnArena) {
    const std::vector<RowSpec> rows{Spec([](RowSpec& r) { r.hint = "3"; }), Spec([](RowSpec& r) {
                                        r.id = 2;
                                        r.amount = 10;
                                    })};
    auto idle = Make<ArenaCrateData>(rows);
    // The row's own "3" is not used as a fallback here: without an arena the hint is None.
    EXPECT_EQ(idle->GetCrateCurrency(1)->GetGuaranteedHint().type, CrateGuaranteed::Type::None);
    EXPECT_TRUE(idle->GetRewards(99, true).empty());
    EXPECT_TRUE(idle->GetItems(99).empty());
    EXPECT_FALSE(idle->isVisible());
    arena = RunningArena{ElementType::Toxic, WeaponType::SniperRifle};
    auto running = Make<ArenaCrateData>(rows);
    EXPECT_EQ(running->GetCrateCurrency(1)->GetGuaranteedHint().type, CrateGuaranteed::Type::Element);
    EXPECT_EQ(running->GetCrateCurrency(1)->GetGuaranteedHint().element, ElementType::Toxic);
    EXPECT_EQ(running->GetCrateCurrency(2)->GetGuaranteedHint().type, CrateGuaranteed::Type::None)
        << "a row without a hint keeps none";
    EXPECT_TRUE(running->isVisible());
    // Changed without making a new crate, so visibility has to be worked out from the arena at the
    // time of the call.
    arena->weaponType = WeaponType::None;
    EXPECT_FALSE(running->isVisible()) << "an arena that asks for no class leaves the crate empty";
    EXPECT_EQ(Make(rows)->GetCrateCurrency(1)->GetGuaranteedHint().tier, 3) << "other crates keep their hint";
}

TEST(CratesManagerTest, ASalesModifierRoundsHalfToEvenInSinglePrecision) {
    struct Case {
        int32_t price;
        float modifier;
        int32_t spent;
    };
    // Halves go to the even neighbour: 7.5 becomes 8 and 4.5 becomes 4. 0.9f lies slightly below
    // 0.9, yet the single-precision product with 900 is 810, where cutting off a more precise
    // product would give 809.
    for (const Case& c : {Case{250, 0.8f, 200}, Case{10, 0.75f, 8}, Case{6, 0.75f, 4}, Case{900, 0.9f, 810}})
        EXPECT_EQ(CratesManager::SpentUnderSale(c.price, c.modifier), c.spent) << c.price << " " << c.modifier;
}

}  // namespace
}  // namespace Kelvo
