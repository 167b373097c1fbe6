/*
 * Checks the model of a calendar that runs for seven days and lets the player roll for rewards.
 * Each test loads a JSON record and reads back the days, the slots of the last roll, the claimed
 * index and the row of days to show. Soft() and kWeek supply pieces of that record, and fields
 * left out of it show how the model fills the gaps. Rolls and claims are made with the local
 * calls, which change the loaded model at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../cards/EconomyFixture.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/rewards/GameReward.h"

namespace MysteriousCalendarDataTests {

using namespace Kelvo;
using namespace Kelvo::MysteriousCalendar;
using Engine::New;
using Engine::Ref;

/// The mysterious calendar's model over the game's own constants table: three pools of three rewards, five rolls a
/// day, the days' rarities common, common, rare, common, common, rare, epic.
class MysteriousCalendarDataTest : public EconomyTests::EconomyTest {
protected:
    // The base setup must run first, since it creates the tables and the reward parsing handed to
    // the model.
    void SetUp() override {
        EconomyTest::SetUp();
        data = New<MysteriousCalendarData>();
        data->Construct(configs, nullptr, parsing, {});
    }
    void TearDown() override {
        data->Dispose();
        EconomyTest::TearDown();
    }
    void Load(const std::string& record) {
        data->Load(Engine::JsonSerializer::FromText<Ref<MysteriousCalendarDataRaw>>(record));
    }
    // Writes one reward together with its rarity, where 0 is common, 1 rare and 2 epic.
    static std::string Soft(int amount, int rarity) {
        return R"({"reward":{"type":"Soft","amount":)" + std::to_string(amount) + R"(},"rarity":)" +
               std::to_string(rarity) + "}";
    }
    static constexpr const char* kWeek = R"("rarityDays":[0,0,1,0,0,1,2])";

    Ref<MysteriousCalendarData> data;
};

TEST_F(MysteriousCalendarDataTest, AMissedDayIsPaddedEmptyAndTodayShowsThreeHiddenSlotsOfItsRarity) {
    // Two days have gone by at index 2 but just one claim is recorded. The model adds an empty
    // entry for index 1, so that a position in the list still equals a day index.
    Load(std::string(R"({"dayIndex":2,"dayClaimed":false,"rollsToday":0,"claimedRewards":[)") + Soft(1000, 0) + "]," +
         kWeek + "}");

    ASSERT_EQ(data->raw().claimedRewards.size(), 2u) << "day 2 went by without a claim";
    const auto& days = data->allDays();
    ASSERT_EQ(days.size(), 7u);
    EXPECT_TRUE(days[0]->isClaimed());
    EXPECT_FALSE(days[1]->isClaimed()) << "a missed day holds no reward";
    EXPECT_EQ(days[2]->minimalRarity(), CalendarRarity::Rare);
    EXPECT_EQ(days[6]->minimalRarity(), CalendarRarity::Epic);

    ASSERT_EQ(data->lastRolledRewards().size(), 3u);
    // The record holds no roll, so the slots have no reward yet and take the rarity of today,
    // which is 1 at index 2 of the week.
    for (const auto& slot : data->lastRolledRewards()) {
        EXPECT_FALSE(slot->gameReward);
        EXPECT_EQ(slot->rarity, CalendarRarity::Rare);
    }
    EXPECT_TRUE(data->canClaim());
    EXPECT_EQ(data->timeTillNext(), 0) << "today's choice is open";
    EXPECT_EQ(data->rollsRemaining(), 5);
    data->RollLocally();
    EXPECT_EQ(data->rollsRemaining(), 4);
}

TEST_F(MysteriousCalendarDataTest, BeforeARunEveryDayIsCommonAndThePoolsComeFromTheTableEpicFirst) {
    // The record asks for epic on all seven days. With a day index of -1 no run has begun, so
    // those values are passed over and the days show as common.
    Load(std::string(R"({"dayIndex":-1,"rarityDays":[2,2,2,2,2,2,2]})"));

    EXPECT_FALSE(data->isActive());
    for (const auto& day : data->allDays()) EXPECT_EQ(day->minimalRarity(), CalendarRarity::Common);
    ASSERT_EQ(data->infoRewards().size(), 3u);
    ASSERT_FALSE(data->infoRewards()[0].empty());
    // The pools run from epic at 0 to common at 2, the reverse of the rarity numbers.
    EXPECT_EQ(data->infoRewards()[0].front()->rarity, CalendarRarity::Epic);
    EXPECT_EQ(data->infoRewards()[2].front()->rarity, CalendarRarity::Common);
    for (const auto& reward : data->epicRewards()) EXPECT_TRUE(reward->gameReward);
}

TEST_F(MysteriousCalendarDataTest, TheClaimedIndexIsFoundAmongTheRolledRewardsOrFallsBackToTheFirst) {
    // The first and the third reward differ only in rarity. A match by kind and amount alone would
    // stop at index 0.
    const std::string rolled = "[" + Soft(1000, 0) + "," + Soft(1500, 0) + "," + Soft(1000, 1) + "]";
    Load(R"({"dayIndex":0,"dayClaimed":true,"rollsToday":1,"claimedRewards":[)" + Soft(1000, 1) +
         R"(],"lastRolledRewards":)" + rolled + "," + kWeek + "}");
    EXPECT_EQ(data->claimedIndex(), 2) << "the same kind and amount, and the same rarity";

    // No rolled reward has the amount 7, so the result falls back to 0. An index of 0 can
    // therefore mean the first reward or no match.
    Load(R"({"dayIndex":0,"dayClaimed":true,"rollsToday":1,"claimedRewards":[)" + Soft(7, 2) +
         R"(],"lastRolledRewards":)" + rolled + "," + kWeek + "}");
    EXPECT_EQ(data->claimedIndex(), 0);
}

TEST_F(MysteriousCalendarDataTest, ALocalClaimClosesTheDayAtOnceAndFillsItsDay) {
    // The record leaves out dayClaimed and claimedRewards, and today counts as open.
    Load(R"({"dayIndex":3,"rollsToday":2,"lastRolledRewards":[)" + Soft(1000, 0) + "," + Soft(1500, 0) + "," +
         Soft(5000, 1) + "]," + kWeek + "}");
    ASSERT_TRUE(data->hasNotification());

    data->ClaimLocally(2);

    EXPECT_FALSE(data->hasNotification());
    EXPECT_FALSE(data->canClaim());
    EXPECT_EQ(data->claimedIndex(), 2);
    // Three empty entries stand for indexes 0 to 2 and the claim becomes the fourth, at index 3.
    ASSERT_EQ(data->claimedRewards().size(), 4u);
    const auto& today = data->allDays()[3];
    ASSERT_TRUE(today->isClaimed());
    EXPECT_EQ(today->reward()->amount(), 5000);
    // The week gives index 3 the rarity 0, but the claimed reward has rarity 1, and that one wins.
    EXPECT_EQ(today->minimalRarity(), CalendarRarity::Rare) << "a claimed day takes its reward's rarity";
}

TEST_F(MysteriousCalendarDataTest, TheRowShowsDaysFromTodaySlidingLeftNearTheEnd) {
    struct Case {
        int dayIndex;
        std::vector<int> days;
    };
    // Four of the seven days fit the row, so it can start no later than day 4. Index 2 starts at
    // day 3, index 3 at day 4, and index 6 stays at day 4 so the row remains full. An index of -1
    // starts at day 1.
    for (const Case& c : std::vector<Case>{
             {-1, {1, 2, 3, 4}}, {0, {1, 2, 3, 4}}, {2, {3, 4, 5, 6}}, {3, {4, 5, 6, 7}}, {6, {4, 5, 6, 7}}}) {
        Load(R"({"dayIndex":)" + std::to_string(c.dayIndex) + "," + kWeek + "}");
        std::vector<int> shown;
        for (const auto& day : data->GetActualRewardsToShow(4)) shown.push_back(day->dayNumber());
        EXPECT_EQ(shown, c.days) << "day index " << c.dayIndex;
    }
}

}  // namespace MysteriousCalendarDataTests
