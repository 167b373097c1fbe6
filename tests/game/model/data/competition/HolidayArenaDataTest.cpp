/*
 * Checks the seasonal arena: whether it is active, which heroes may enter, and how the season's
 * definition and the player's record combine into waves, brackets, rewards and the boss stage. The
 * fixture gives the data a server clock that the tests move by hand. A season goes in through
 * LoadDefinition and a record through Load, and being active takes both of them plus a time inside
 * the season.
 */
#include <gtest/gtest.h>

#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/data/core/ServerTime.h"

namespace Kelvo::HolidayArena {
namespace {

constexpr int64_t kStart = 1'805'500'800;  // 20 March 2027
constexpr int64_t kEnd = 1'807'920'000;    // 17 April 2027

class HolidayArenaDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data keeps using this clock object, so a later Clock() call changes its time without
        // another SetServerTime.
        data->SetServerTime(serverTime);
        // One hour into the season, so a test that does not touch the clock cannot fail on the
        // dates.
        Clock(kStart + 3600);
    }
    void Clock(int64_t now) {
        auto clock = Engine::New<ServerTimeData>();
        clock->timestamp = now;
        serverTime->Load(clock);
    }
    static Engine::Ref<HolidayArenaDefinitionDataRaw> Season(int32_t brackets, int32_t waves) {
        auto season = Engine::New<HolidayArenaDefinitionDataRaw>();
        season->id = "spring";
        season->theme = "Spring";
        season->startTimestamp = kStart;
        season->endTimestamp = kEnd;
        season->allowedHeroes = {"Gray", "Mira"};
        for (int32_t i = 0; i < brackets; ++i) {
            auto bracket = Engine::New<ArenaBracketDataRaw>();
            bracket->wavesCount = waves;
            // The amounts mark the checkpoints at waves 5, 10 and 15, so a reward's amount tells
            // which one paid it.
            for (int32_t soft : {500, 1000, 1500}) {
                auto reward = Engine::New<DatabaseReward>();
                reward->type = RewardType::Soft;
                reward->amount = soft;
                bracket->checkPointsRewards.push_back({reward});
            }
            season->brackets.push_back(bracket);
        }
        return season;
    }
    void Load(int32_t reachedWave, double bossDamage = 0, int32_t bracket = 0, bool entries = true) {
        auto record = Engine::New<HolidayArenaPlayerDataRaw>();
        record->reachedWave = reachedWave;
        record->bossDamage = bossDamage;
        record->bracketIndex = bracket;
        // Without this object the record does not count as taking part, and the season stays
        // inactive for the player.
        if (entries) record->freeEntries = Engine::New<TimeRechargingCurrency>();
        data->Load(record);
    }

    // GoogleTest builds a new fixture for each test, so neither the clock nor the data carries
    // over.
    Engine::Ref<ServerTime> serverTime = Engine::New<ServerTime>();
    Engine::Ref<HolidayArenaData> data = Engine::New<HolidayArenaData>();
};

TEST_F(HolidayArenaDataTest, TheSeasonRunsFromItsStartUpToItsEndForAPlayerWithARecord) {
    EXPECT_FALSE(data->isHolidayArenaActive()) << "no season announced";
    data->LoadDefinition(Season(2, 20));
    Load(0, 0, 0, false);
    EXPECT_FALSE(data->isHolidayArenaActive()) << "a record without free entries";
    Load(0);
    EXPECT_TRUE(data->isHolidayArenaActive());
    EXPECT_EQ(data->theme(), ArenaTheme::Spring);
    EXPECT_TRUE(data->IsAllowed("Mira"));
    EXPECT_FALSE(data->IsAllowed("Vex"));
    // The start belongs to the season and the end does not: kEnd is already outside, just as
    // kStart - 1 is.
    Clock(kEnd);
    EXPECT_FALSE(data->isHolidayArenaActive()) << "the end itself is past the season";
    // The clock runs on after it is loaded, so the remaining time may be slightly below zero and
    // is not compared for equality.
    EXPECT_LT(data->timeRemaining(), 1);
    Clock(kStart - 1);
    EXPECT_FALSE(data->isHolidayArenaActive());
    data->LoadDefinition(Season(0, 20));
    // The time is moved back inside the season so that only the missing brackets can explain the
    // false below.
    Clock(kStart + 10);
    EXPECT_FALSE(data->isHolidayArenaActive()) << "a season without brackets counts as none";
}

TEST_F(HolidayArenaDataTest, TheRecordGivesTheStartWaveAndTheBossStage) {
    data->LoadDefinition(Season(1, 20));
    // The season has 20 waves. Reaching 9 starts at 5 with 10 as the next checkpoint. Reaching 21
    // means the boss stage: the run starts at 20 and the interface shows 20, not 21. At wave 20 a
    // whole point of damage also brings the boss, but 0.5 does not. The next checkpoint is not
    // capped, hence 25.
    const struct {
        int32_t reached;
        double damage;
        int32_t start, next, shown;
        bool boss;
    } cases[] = {{0, 0, 0, 5, 0, false},       {4, 0, 0, 5, 4, false},    {9, 0, 5, 10, 9, false},
                 {20, 0.5, 20, 25, 20, false}, {20, 1, 20, 25, 20, true}, {21, 0, 20, 25, 20, true}};
    for (const auto& c : cases) {
        Load(c.reached, c.damage);
        EXPECT_EQ(data->startWave(), c.start) << c.reached;
        EXPECT_EQ(data->nextCheckpoint(), c.next) << c.reached;
        EXPECT_EQ(data->guiReachedWave(), c.shown) << c.reached;
        EXPECT_EQ(data->isBoss(), c.boss) << c.reached << " " << c.damage;
    }
}

TEST_F(HolidayArenaDataTest, ABracketBeyondTheSeasonsIsItsLastAndCheckpointsPastTheLastPayTheLast) {
    data->LoadDefinition(Season(2, 0));
    // Index 5 with two brackets is held to 1, the last. Its wave count of 0 is replaced by 3
    // checkpoints of 5 waves, which is 15.
    Load(0, 0, 5);
    EXPECT_EQ(data->bracketIndex(), 1);
    EXPECT_EQ(data->maxWave(), 15) << "a bracket without a wave count ends at its last checkpoint";
    EXPECT_EQ(data->GetCheckpointRewards(10).at(0)->amount, 1000);
    EXPECT_EQ(data->GetCheckpointRewards(40).at(0)->amount, 1500);
}

TEST_F(HolidayArenaDataTest, ARunKeepsTheBestOfTheSeasonAndAddsBossDamageOnlyPastTheLastWave) {
    data->LoadDefinition(Season(1, 10));
    Load(7);
    data->UpdateLocalData({5, 900, 30000, 8000});
    EXPECT_EQ(data->reachedWaveNumber(), 7) << "a shorter run";
    EXPECT_EQ(data->bossDamaged(), 0) << "damage before the boss counts for nothing";
    // With 10 waves the boss stage is 11, so 40 is cut to 11 and this run's damage counts, less
    // its fraction. The checkpoint times of both runs are added, 30000 + 60000, although the first
    // run set no record.
    data->UpdateLocalData({40, 1234.9, 60000, 9000});
    EXPECT_EQ(data->reachedWaveNumber(), 11) << "at most the boss stage";
    EXPECT_EQ(data->bossDamaged(), 1234);
    EXPECT_EQ(data->raw().timeToReachMaxCheckPoint, 90000);
}

}  // namespace
}  // namespace Kelvo::HolidayArena
