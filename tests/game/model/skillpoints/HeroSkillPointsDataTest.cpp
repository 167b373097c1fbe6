/*
 * Drives the skill point record through its public calls against a clock and a VIP level that the
 * tests set by hand. A test loads a raw record, moves the clock or changes the VIP points, and
 * then reads the points, the remaining times or the prices back. The two change handlers write
 * into one shared list, so the order of the notifications can be checked as well as their values.
 */
#include <gtest/gtest.h>

#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/vip/VipGuiBonusFactory.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace SkillPointsTests {
using Kelvo::HeroSkillPointsData;
using Kelvo::HeroSkillPointsDataRaw;

/// Skill points over the shipped refill tables (a point each 30 minutes, packs priced 10, 20, 40, 80 and 160, three
/// ads a day) and VIP levels of their own: a cap of 20 and no packs at level 0, 24 and two packs from 300 points on.
class HeroSkillPointsDataTest : public StartTests::DeviceRecordsTest {
protected:
    static constexpr int64_t kStart = 1'000'000;
    static constexpr int64_t kPeriod = 1800;

    // The VIP rows go in before the VIP data is constructed on them, and the points get their
    // clock and VIP data before a test loads a record.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        VipLevels();
        vip = Engine::New<Kelvo::VipData>();
        vip->Construct(configurations, Engine::New<Kelvo::VipGuiBonusFactory>());
        SetVipPoints(0);
        points = Engine::New<HeroSkillPointsData>();
        points->Construct(configurations);
        // The lambda reads the field at each call, so a test moves time just by assigning to it.
        points->SetClock([this] { return static_cast<double>(now); });
        points->SetVip(vip);
        points->HeroSkillPointsChanged.Add(this, [this](int32_t change) { events.push_back(change); });
        // A spend carries no value, so it is logged as 0 to stand apart from the -1 of a change in
        // the same list.
        points->HeroSkillPointsSpend.Add(this, [this] { events.push_back(0); });
    }
    // The points are disposed while the base fixture is still set up, so this order must stay the
    // reverse of the set-up.
    void TearDown() override {
        points->Dispose();
        DeviceRecordsTest::TearDown();
    }
    void VipLevels() {
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{
            {"vipLevel", "levelPoints", "skillPoints", "dailySkillPointsRefill"}};
        // The two columns already named in the header are left out here, or they would appear
        // twice.
        for (const auto& name : Kelvo::VipGuiBonusFactory::IncrementKeys())
            if (name != "skillPoints" && name != "dailySkillPointsRefill") rows[0].push_back(name);
        // Each level is taken by value because the elements of a braced list are const and the row
        // is resized below.
        for (std::vector<Tarnwick::Core::ConfigurationCell> level :
             {std::vector<Tarnwick::Core::ConfigurationCell>{"0", "0", "20", "0"}, {"1", "300", "24", "2"}}) {
            // Pads the row to the header's width, so every bonus column not given above reads as
            // 0.
            level.resize(rows[0].size(), std::string("0"));
            rows.push_back(std::move(level));
        }
        Rows<Kelvo::VipLevelConfig>("VipLevelConfig", std::move(rows));
    }
    void SetVipPoints(int32_t vipPoints) {
        auto raw = Engine::New<Kelvo::VipDataRaw>();
        raw->points = vipPoints;
        vip->Load(raw);
    }
    void LoadPoints(int32_t amount, int64_t next, int32_t buys = 0) {
        auto raw = Engine::New<HeroSkillPointsDataRaw>();
        raw->amount = amount;
        raw->next = next;
        raw->buysDoneCount = buys;
        points->Load(raw);
    }

    int64_t now = kStart;
    Engine::Ref<Kelvo::VipData> vip;
    Engine::Ref<HeroSkillPointsData> points;
    std::vector<int32_t> events;
};

TEST_F(HeroSkillPointsDataTest, PointsRegenerateOnTheServerClockUpToTheVipCap) {
    LoadPoints(5, kStart + kPeriod);
    // Points fall due at 1800, 3600 and 5400 seconds after the start, so at 5500 three are added
    // to the stored 5 and the next is 1700 away. Twelve are then missing from the cap of 20: one
    // after 1700 seconds and eleven after full periods.
    now = kStart + 3 * kPeriod + 100;
    EXPECT_EQ(points->skillPoints(), 8);
    EXPECT_EQ(points->remainingTimeTillNextSkillPoint(), kPeriod - 100);
    EXPECT_EQ(points->remainingTimeToFullRecharge(), kPeriod - 100 + 11 * kPeriod);
    now += 100 * kPeriod;
    EXPECT_EQ(points->skillPoints(), 20);
    EXPECT_TRUE(points->isFull());

    // No time passes between the two reads; the periods already elapsed since the record was
    // loaded cover the four extra points.
    SetVipPoints(300);
    EXPECT_EQ(points->maxSkillPoints(), 24) << "a higher VIP level raises the cap";
    EXPECT_EQ(points->skillPoints(), 24);
}

TEST_F(HeroSkillPointsDataTest, ARisingCapStartsTheClockOfARecordNeverTimedWithoutLosingItsPoints) {
    LoadPoints(10, 0);
    ASSERT_EQ(points->skillPoints(), 20) << "never timed: full";
    // The higher cap has to be written into the record here: with a next time of 0 it would still
    // read as full and jump straight to 24.
    vip->AddPoints(300);
    EXPECT_EQ(points->raw().next, now);
    EXPECT_EQ(points->skillPoints(), 21) << "the 20 stay; the new room's first point is due at once";
    now += 3 * kPeriod;
    EXPECT_EQ(points->skillPoints(), 24);
}

TEST_F(HeroSkillPointsDataTest, SpendingCountsTheRegeneratedPointsAndKeepsThePartOfThePeriod) {
    LoadPoints(5, kStart + kPeriod);
    now = kStart + 3 * kPeriod + 100;
    // Regeneration is settled first: 5 stored and 3 due make 8, less 3 spent leaves 5. The next
    // time moves on by whole periods, to 7200 after the start, so the 100 seconds already waited
    // are kept.
    points->SpendSkillPoint(3);
    EXPECT_EQ(events, (std::vector<int32_t>{-1, 0})) << "one -1 whatever was spent, then the spend";
    EXPECT_EQ(points->raw().amount, 5);
    EXPECT_EQ(points->raw().next, kStart + 4 * kPeriod);
    EXPECT_EQ(points->skillPoints(), 5);

    points->AddSkillPoints(points->maxSkillPoints());
    EXPECT_EQ(points->skillPoints(), 25) << "a refill goes above the cap";
    // Above the cap nothing is regenerating, so the time left reads as one whole period.
    EXPECT_EQ(points->remainingTimeTillNextSkillPoint(), kPeriod);
}

TEST_F(HeroSkillPointsDataTest, PacksArePricedByTheDaysBuysAndLimitedByTheVipLevel) {
    // Seven buys lie beyond the five listed prices, so the last one applies.
    LoadPoints(0, 0, 7);
    EXPECT_EQ(points->skillPointsPackCost(), 160) << "the last price for every further pack";
    EXPECT_FALSE(points->HasEnoughBuys()) << "VIP level 0 buys no packs";
    SetVipPoints(300);
    LoadPoints(0, 0, 0);
    EXPECT_EQ(points->skillPointsPackCost(), 10);
    EXPECT_TRUE(points->HasEnoughBuys());
    EXPECT_TRUE(points->canWatchAd());
}

}  // namespace SkillPointsTests
