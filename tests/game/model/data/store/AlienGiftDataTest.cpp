/*
 * Checks when the alien gift may be opened: after a wait in hours read from the config table, or
 * by an ad once per calendar day. The fixture hands the data a clock and a config, then At loads a
 * server time and an opening record before the getters are read. RecordOpen is checked for which
 * of the two timestamps it moves.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/store/AlienGiftData.h"
#include "game/model/tables/promotions/AlienGiftConfig.h"

namespace Kelvo {
namespace AlienGiftDataTests {

// 2023-11-15 00:00:00 UTC, a midnight.
constexpr int64_t kMidnight = 1'700'006'400;

class AlienGiftDataTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Time::ResetForTests();
        // Real time stands still at 100, so nothing derived from it moves between At and the
        // checks.
        Engine::Time::SetRealTimeSource([] { return 100.0; });
        std::vector<Tarnwick::Core::ConfigurationRowData> rows;
        for (std::string_view id : AlienGiftConfig::kIdNames) {
            Tarnwick::Core::ConfigurationRowData row;
            row["id"] = std::string(id);
            row["value"] = id == "delayToOpenGift" ? "8" : "0";
            rows.push_back(row);
        }
        config->ReplaceRows(rows);
        config->RebuildIndex();
        data->SetClock(clock);
        data->SetConfig(config);
    }
    void TearDown() override {
        Engine::Time::SetRealTimeSource({});
        Engine::Time::ResetForTests();
    }
    void At(int64_t now, int64_t openedTs, int64_t adTs) {
        auto time = Engine::New<ServerTimeData>();
        time->timestamp = now;
        clock->Load(time);
        auto record = Engine::New<AlienGiftDataRaw>();
        record->lastOpenedTimestamp = openedTs;
        record->lastAdTimestamp = adTs;
        data->Load(record);
    }

    Engine::Ref<ServerTime> clock = Engine::New<ServerTime>();
    Engine::Ref<AlienGiftConfig> config = Engine::New<AlienGiftConfig>();
    Engine::Ref<AlienGiftData> data = Engine::New<AlienGiftData>();
};

TEST_F(AlienGiftDataTest, OpensTheTablesHoursAfterTheLastOpenAndTheAdOnceADay) {
    const int64_t opened = kMidnight + 10 * 3600;
    struct Case {
        int64_t now, adTs;
        bool open, adUnused;
        int64_t secondsTill;
    };
    // Opened at 10:00, the gift is due at 18:00. One second earlier it is closed with 1 second
    // left, and at the exact second it is open with 0. In the last row the clock reads 00:01 the
    // next day, so the value is 64800 - 86460 = -21660: it goes negative once due instead of
    // stopping at 0.
    const Case cases[] = {
        {opened + 60, 0, false, true, 8 * 3600 - 60},
        {opened + 8 * 3600 - 1, opened, false, false, 1},
        {opened + 8 * 3600, opened, true, false, 0},
        {kMidnight + 86400 + 60, opened, true, true, -(86400 + 60 - 18 * 3600)},  // the ad of yesterday
    };
    for (const Case& c : cases) {
        At(c.now, opened, c.adTs);
        EXPECT_EQ(data->hoursNextOpen(), 8);
        EXPECT_EQ(data->isOpenAvailable(), c.open) << c.now - opened;
        EXPECT_EQ(data->isAdOpenUnused(), c.adUnused) << c.now - opened;
        EXPECT_EQ(data->secondsTillNextOpen(), c.secondsTill) << c.now - opened;
    }
}

TEST_F(AlienGiftDataTest, AnAdOpenLeavesTheOrdinaryTimerAlone) {
    // The wait of 8 hours runs until 04:00 the next day, so RecordOpen stores its time without
    // asking whether the gift is open.
    At(kMidnight + 23 * 3600, kMidnight + 20 * 3600, 0);
    data->RecordOpen(true);
    EXPECT_EQ(data->raw().lastOpenedTimestamp, kMidnight + 20 * 3600);
    EXPECT_FALSE(data->isAdOpenUnused());
    data->RecordOpen(false);
    EXPECT_EQ(data->raw().lastOpenedTimestamp, kMidnight + 23 * 3600);
}

}  // namespace AlienGiftDataTests
}  // namespace Kelvo
