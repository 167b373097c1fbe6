/*
 * Feeds the sales manager with JSON replies and checks which sale serves a bonus at a given
 * moment, which sales are visible, and how unknown ids are handled. Each reply replaces the sales
 * of the one before. Serving and showing follow separate rules: a sale can serve a bonus while
 * hidden, and be visible before it starts. First-purchase bonuses do not come from the sales but
 * from the purchase times in the analytics data, which the manager shares with the test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace LiveOpsTests {

using namespace Kelvo;
using namespace Kelvo::Sales;
using Engine::New;
using Engine::Ref;

/// The sales manager fed with replies as the data hub feeds it, on a clock of the test's.
class SalesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sales->Construct({}, {analytics});
        // The lambda reads the member at each call, so moving `clock` also moves time for a sale
        // that a test already holds.
        sales->SetClock([this] { return clock; });
        // Errors are gathered in `errors`, where tests compare their exact text. Messages of other
        // levels are passed over.
        listener = Engine::Log::Listen([this](Engine::LogLevel level, std::string_view message) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    // The log outlives the test, and the listener holds `this`; left in place, it would write into
    // a destroyed fixture at the next error.
    void TearDown() override { Engine::Log::Unlisten(listener); }

    void Receive(const std::string& json) {
        sales->ProcessPlayerData(Engine::JsonSerializer::FromText<Ref<GetKelvoDataResult>>(json));
    }
    /// A sale's record: id, start, end and its bonuses as JSON members.
    static std::string Record(const std::string& id, int64_t start, int64_t end, const std::string& bonuses) {
        return R"({"saleId":")" + id + R"(","startTimestamp":)" + std::to_string(start) + R"(,"endTimestamp":)" +
               std::to_string(end) + R"(,"bonuses":{)" + bonuses + "}}";
    }
    // std::to_string writes six decimals, so 0.5 becomes 0.500000. Found prints modifiers the same
    // way, hence the expected "most 0.800000".
    static std::string Bonus(const std::string& id, float value) {
        return "\"" + id + "\":{\"modifier\":" + std::to_string(value) + "}";
    }
    // Gives the id and modifier of the sale that serves the bonus, or "none", so one comparison
    // covers both the choice and the absence of a sale.
    std::string Found(SaleBonusType type) const {
        auto sale = sales->GetSale(type);
        return sale ? sale->saleId() + " " + std::to_string(sale->modifier()) : "none";
    }

    int64_t clock = 1000;
    Ref<KelvoAnalyticsManager> analytics = New<KelvoAnalyticsManager>();
    Ref<SalesManager> sales = New<SalesManager>();
    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(SalesManagerTest, TheGreatestRunningValueWinsWithinItsWindowBothEndsIncluded) {
    EXPECT_EQ(Found(SaleBonusType::AddEnergyDiscount), "none") << "nothing loaded";
    // At 1000 three sales run for AddEnergyDiscount, with 0.5, 0.8 and 0.8. The tie goes to
    // `most`, which is listed before `same` and also ends before it. At 999 `most` has not begun
    // and `same` serves; at 1001 `later` wins with 0.9. The sale `bad` runs throughout, but a
    // discount of 1.0 is not served, so HeroCrateDiscount finds none.
    Receive(R"({"sales":[)" + Record("half", 500, 1000, Bonus("AddEnergyDiscount", 0.5f)) + "," +
            Record("most", 1000, 2000, Bonus("AddEnergyDiscount", 0.8f)) + "," +
            Record("same", 0, 5000, Bonus("AddEnergyDiscount", 0.8f)) + "," +
            Record("later", 1001, 5000, Bonus("AddEnergyDiscount", 0.9f) + "," + Bonus("GoldStoreBonus", 2)) + "," +
            Record("bad", 0, 5000, Bonus("HeroCrateDiscount", 1.0f)) + "]}");
    struct Case {
        int64_t now;
        SaleBonusType type;
        std::string found;
    };
    for (const Case& c : std::vector<Case>{{1000, SaleBonusType::AddEnergyDiscount, "most 0.800000"},
                                           {999, SaleBonusType::AddEnergyDiscount, "same 0.800000"},
                                           {1001, SaleBonusType::AddEnergyDiscount, "later 0.900000"},
                                           {1001, SaleBonusType::GoldStoreBonus, "later 2.000000"},
                                           {5001, SaleBonusType::AddEnergyDiscount, "none"},
                                           {1000, SaleBonusType::HeroCrateDiscount, "none"},
                                           {1000, SaleBonusType::ResettingDiscount, "none"}}) {
        clock = c.now;
        EXPECT_EQ(Found(c.type), c.found) << c.now;
    }
    // A sale knows its end on the same clock.
    clock = 1500;
    auto sale = sales->GetSale(SaleBonusType::AddEnergyDiscount);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->saleId(), "later");
    EXPECT_TRUE(sale->isDiscount());
    // The sale was fetched at 1500 and is not fetched again: it is active at 5000, its last
    // second, and over at 5001.
    clock = 5000;
    EXPECT_TRUE(sale->isActive());
    clock = 5001;
    EXPECT_FALSE(sale->isActive());
}

TEST_F(SalesManagerTest, AnUnknownBonusHidesItsSaleButItsKnownBonusesStillServe) {
    // Four sales, each with its own trait: `gold` mixes a known bonus with an unknown one, `late`
    // has not started at 1000, `early` has a discount above 1, and the last has a blank id.
    Receive(R"({"sales":[)" +
            Record("gold", 0, 5000, Bonus("GoldStoreBonus", 2) + "," + Bonus("GoldStoreDiscount", 0.5f)) + "," +
            Record("late", 3000, 4000, Bonus("HeroCrateDiscount", 0.9f)) + "," +
            Record("early", 0, 2000, Bonus("HeroCrateDiscount", 1.5f)) + "," +
            Record(" ", 0, 9000, Bonus("GoldStoreBonus", 3)) + "]}");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Sales Sale \"gold\" offers an unknown type of bonus \"GoldStoreDiscount\".");
    // The blank sale's 3 beats the 2 of `gold`. The two leading spaces are the id, a single space,
    // and the separator that Found adds.
    EXPECT_EQ(Found(SaleBonusType::GoldStoreBonus), "  3.000000") << "a blank id still serves, though never shown";
    std::vector<std::string> visible;
    for (const auto& sale : sales->GetVisibleSales()) visible.push_back(sale->saleId);
    // `late` is listed at 1000 although it starts at 3000, and `early` comes first because it ends
    // at 2000, before 4000. `gold` is missing because of its unknown bonus, and the blank id is
    // missing too.
    EXPECT_EQ(visible, (std::vector<std::string>{"early", "late"})) << "earliest end first; a badly valued one too";
    // The nearest change counts only the visible ones, and neither a start nor an end at now.
    EXPECT_EQ(sales->data()->NearestChange(2000), 3000);
    // At 2000 the end of `early` is now and does not count, which left the start of `late` at
    // 3000. At 4000 that sale's own end is now, and the ends of the hidden sales at 5000 and 9000
    // are passed over, so the largest value stands for no change to come.
    EXPECT_EQ(sales->data()->NearestChange(4000), std::numeric_limits<int64_t>::max());
}

TEST_F(SalesManagerTest, AReplyWithoutTheListOrWithAnEmptyOneEndsTheSales) {
    const std::string running = R"({"sales":[)" + Record("energy", 0, 5000, Bonus("AddEnergyDiscount", 0.5f)) + "]}";
    for (const char* reply : {R"({"playerData":{"playerId":"p"}})", R"({"sales":[]})"}) {
        // The running sale is loaded anew in each round, so that "none" after the reply shows a
        // sale ending and not one that was absent all along.
        Receive(running);
        EXPECT_EQ(Found(SaleBonusType::AddEnergyDiscount), "energy 0.500000");
        Receive(reply);
        EXPECT_EQ(Found(SaleBonusType::AddEnergyDiscount), "none") << reply;
        EXPECT_TRUE(sales->GetVisibleSales().empty()) << reply;
    }
}

TEST_F(SalesManagerTest, UnknownIdsGiveTheGoldBonusAndAFirstPurchaseIsOneWithoutATime) {
    EXPECT_EQ(SalesManager::GetSaleBonusType("HeroPowerUpDiscount"), SaleBonusType::HeroPowerUpDiscount);
    SaleDataRaw sale;
    // An unknown main sale falls back to GoldStoreBonus and logs an error. The valid id looked up
    // before it logs nothing, so the list holds exactly one message.
    sale.mainSale = "Nonsense";
    EXPECT_EQ(SalesManager::GetMainType(sale), SaleBonusType::GoldStoreBonus);
    EXPECT_EQ(errors, (std::vector<std::string>{"Sales \"Nonsense\" is unknown sale bonus id!"}));

    // The bonus holds for a product as long as the analytics data has no purchase time for it. One
    // purchase ends it for gold1 and leaves gold2 untouched.
    EXPECT_TRUE(sales->HasFirstPurchaseDoubleBonus("gold1"));
    analytics->data()->RegisterPurchaseTime("gold1", 900);
    EXPECT_FALSE(sales->HasFirstPurchaseDoubleBonus("gold1"));
    EXPECT_TRUE(sales->HasFirstPurchaseDoubleBonus("gold2"));
    EXPECT_EQ(analytics->data()->GetPurchaseTimes("gold1"), (std::vector<int64_t>{900}));
    // A product without a purchase gives no list at all, which is not the same as an empty one.
    EXPECT_FALSE(analytics->data()->GetPurchaseTimes("gold2"));
}

}  // namespace LiveOpsTests
