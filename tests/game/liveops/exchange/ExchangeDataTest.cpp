/*
 * Checks the exchange wheel's rules over small hand-written tables: how prizes become sectors,
 * what a spin costs, which rarity an amount has, when a free spin returns and which later row is
 * worth a hint. The helpers write the constants and prize tables as text cells, and At loads a
 * moment and a player's counts, after which the getters of ExchangeData are read. The spins done
 * select the current row of the prize table. No server takes part, and the real-time source is
 * frozen so that waiting times compare exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/tables/store/SpinsConfig.h"
#include "game/model/tables/store/SpinsConstantsConfig.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace Kelvo {
namespace {

using Cells = std::vector<std::vector<Tarnwick::Core::ConfigurationCell>>;

// 2023-11-15 00:00:00 UTC, a midnight.
constexpr int64_t kMidnight = 1'700'006'400;

/// The wheel over small tables: weights 60, 30, 10, 0; prices 10, 20, 40 and 15 more each; a free spin every
/// 240 minutes, two a day. Row 0 has rare and epic prizes, row 1 only common, row 2 a legendary one.
class ExchangeDataTest : public StartTests::DeviceRecordsTest {
protected:
    // Each test starts at noon with no spins done. The tables may be replaced later: the hint test
    // calls Spins alone, while the sector test calls At after Constants to load the state again.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        Engine::Time::SetRealTimeSource([] { return 100.0; });
        Constants("60", "0", "[10,20,40]");
        Spins({{"1", "50", "20", "10", "0"}, {"2", "40", "0", "0", "0"}, {"3", "30", "0", "0", "5"}});
        ExchangeData::Services services;
        services.configurations = configurations;
        services.clock = clock;
        data->SetServices(std::move(services));
        At(kMidnight + 12 * 3600, 0, 0, 0);
    }
    void TearDown() override {
        // The time source is set through a static call and outlives the fixture, so an empty one
        // is put back, or later tests would run on the frozen time.
        Engine::Time::SetRealTimeSource({});
        DeviceRecordsTest::TearDown();
    }
    // The price list is one cell holding a bracketed list. The rare and epic weights, the price
    // step, the interval and the daily limit are the same for all tests.
    void Constants(const std::string& common, const std::string& legendary, const std::string& prices) {
        Rows<SpinsConstantsConfig>("SpinsConstantsConfig", {{"id", "value"},
                                                            {"commonWeight", common},
                                                            {"rareWeight", "30"},
                                                            {"epicWeight", "10"},
                                                            {"legendaryWeight", legendary},
                                                            {"priceList", prices},
                                                            {"nextPriceIncrease", "15"},
                                                            {"freeSpinAfterEachMinutes", "240"},
                                                            {"maxFreeSpins", "2"}});
    }
    // The header goes in first, and the cells of a row must follow its order. The spin column
    // counts from 1 while the checks count rows from 0, so GetRarity(0, ...) reads the row marked
    // "1".
    void Spins(const std::vector<std::vector<std::string>>& rows) {
        Cells cells{{"spin", "common", "rare", "epic", "legendary"}};
        for (const auto& row : rows) cells.emplace_back(row.begin(), row.end());
        Rows<SpinsConfig>("SpinsConfig", std::move(cells));
    }
    // Loads a fresh record on each call, so no count from an earlier call remains. Times are in
    // seconds, and a freeSpinTs of 0 stands for a player who has never had a free spin.
    void At(int64_t now, int32_t spins, int32_t freeSpins, int64_t freeSpinTs) {
        auto time = Engine::New<ServerTimeData>();
        time->timestamp = now;
        clock->Load(time);
        auto raw = Engine::New<ExchangeDataRaw>();
        raw->spins = spins;
        raw->freeSpins = freeSpins;
        raw->freeSpinTimestamp = freeSpinTs;
        data->Load(raw);
    }
    // Writes a sector as amount:rarity with the rarity as its enum number, so a changed order of
    // ExchangeRarity changes the expected text. A space follows the last sector too.
    static std::string Describe(const std::vector<SpinSector>& sectors) {
        std::string text;
        for (const SpinSector& sector : sectors)
            text += std::to_string(sector.amount()) + ":" + std::to_string(static_cast<int>(sector.rarity())) + " ";
        return text;
    }

    Engine::Ref<ServerTime> clock = Engine::New<ServerTime>();
    Engine::Ref<ExchangeData> data = Engine::New<ExchangeData>();
};

TEST_F(ExchangeDataTest, SectorsSplitARarityAboveAQuarterAndShareTheRestAmongCommons) {
    Constants("60", "0", "[10]");
    At(kMidnight, 0, 0, 0);
    const std::vector<SpinSector> sectors = data->GetSectors();
    ASSERT_EQ(sectors.size(), 10u);
    // The weights 60, 30 and 10 add up to 100. Epic has 10% and takes one sector. Rare has 30%,
    // above a quarter, and is split into two of 15%, at positions 1 and 5. The seven sectors left
    // share the common 60%, about 8.6% each. Table prizes are in thousands, so 50 reads as 50000.
    EXPECT_EQ(Describe(sectors), "10000:2 20000:1 50000:0 50000:0 50000:0 20000:1 50000:0 50000:0 50000:0 50000:0 ");
    EXPECT_FLOAT_EQ(sectors[0].percent(), 0.1f);
    EXPECT_FLOAT_EQ(sectors[1].percent(), 0.15f);
    EXPECT_FLOAT_EQ(sectors[5].percent(), 0.15f);
    float sum = 0;
    for (const SpinSector& sector : sectors) sum += sector.percent();
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(sectors[2].percent(), 0.6f / 7);

    // One spin done selects row 1, whose rare, epic and legendary prizes are 0, so their weights
    // fall away and ten commons get a tenth each.
    At(kMidnight, 1, 0, 0);  // only commons
    for (const SpinSector& sector : data->GetSectors()) EXPECT_FLOAT_EQ(sector.percent(), 0.1f);
}

TEST_F(ExchangeDataTest, PricesRiseWithTheDaysSpinsAndPrizesGiveTheirRowsRarity) {
    EXPECT_EQ(data->GetSpinPrice(0), 10);
    EXPECT_EQ(data->GetSpinPrice(2), 40);
    // The list ends at index 2 with 40; index 5 is three steps further, 40 + 3 * 15 = 85.
    EXPECT_EQ(data->GetSpinPrice(5), 85);
    At(kMidnight, 2, 0, 0);
    EXPECT_EQ(data->spinCost(), 40);
    EXPECT_EQ(data->previousSpinCost(), 20);
    EXPECT_EQ(data->GetRarity(0, 20000), ExchangeRarity::Rare);
    EXPECT_EQ(data->GetRarity(0, 0), ExchangeRarity::Legendary) << "an absent legendary prize is 0";
    EXPECT_EQ(data->GetRarity(9, 5000), ExchangeRarity::Legendary) << "past the last row, the last row";
    EXPECT_EQ(data->GetRarity(0, 7), ExchangeRarity::Common) << "no match";
    // 30000 / 1.5 = 20000, the rare prize of row 0.
    EXPECT_EQ(data->GetRarity(0, 30000, 1.5f), ExchangeRarity::Rare) << "a prize raised by a wheel bonus sale";
}

TEST_F(ExchangeDataTest, TheFreeSpinComesBackAfterItsIntervalOrAtMidnightOnceTheDaysAreUsed) {
    struct Case {
        int64_t now;
        int32_t freeSpins;
        int64_t last;
        bool free;
        int32_t secondsLeft;
    };
    const int64_t noon = kMidnight + 12 * 3600;
    // The interval is 240 minutes, or 14400 seconds: one hour after a spin 3 hours are left. With
    // both free spins used the wait runs to the next midnight, 12 hours from noon. In the fourth
    // case the interval would end at 01:00, so midnight, 3 hours away, comes first. In the last
    // one the spin was at 23:00 the day before, so its count of 2 no longer applies and its
    // interval ended at 03:00.
    const std::vector<Case> cases = {
        {noon, 0, 0, true, 0},                                               // never spun
        {noon, 1, noon - 3600, false, 3 * 3600},                             // 240 minutes after the last
        {noon, 2, noon - 3600, false, 12 * 3600},                            // both used: midnight
        {kMidnight + 22 * 3600, 2, kMidnight + 21 * 3600, false, 3 * 3600},  // past midnight anyway
        {noon, 2, kMidnight - 3600, true, 0},                                // yesterday's count is none today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - kMidnight);
        At(c.now, 0, c.freeSpins, c.last);
        EXPECT_EQ(data->canBeFreeSpin(), c.free);
        EXPECT_EQ(data->secondsTillNextFreeSpin(), c.secondsLeft);
    }
}

TEST_F(ExchangeDataTest, TheHintNamesTheNextRowWithARarityTheCurrentOneLacks) {
    // Row 0 lacks only a legendary prize, and the one row that has it is the last.
    Spins({{"1", "50", "20", "10", "0"},
           {"2", "40", "20", "10", "0"},
           {"3", "40", "20", "10", "0"},
           {"4", "40", "20", "10", "0"},
           {"5", "40", "20", "10", "5"}});
    int32_t spins = -1;
    ExchangeRarity rarity = ExchangeRarity::Common;
    EXPECT_FALSE(data->AnyHint(spins, rarity)) << "the last row is never looked at";
    // Row 1 offers an epic prize sooner, yet the rare one of row 2 wins because the search goes by
    // rarity before distance. The last row has every rarity and is still ignored.
    Spins({{"1", "50", "0", "0", "0"},
           {"2", "40", "0", "10", "0"},
           {"3", "40", "20", "0", "0"},
           {"4", "1", "1", "1", "1"}});
    ASSERT_TRUE(data->AnyHint(spins, rarity));
    EXPECT_EQ(rarity, ExchangeRarity::Rare) << "rare is searched first";
    EXPECT_EQ(spins, 2);
}

}  // namespace
}  // namespace Kelvo
