/*
 * Checks which element opens on which day and the progress that is kept for the daily operations.
 * DailyOpsSchedule is built from JSON texts and the weekday of the unlock, and is asked for its
 * order, its open days and its prices. DailyOpsData is tested apart from it in one run of calls,
 * where later checks build on the state that earlier calls left.
 */
#include <gtest/gtest.h>

#include "game/model/data/progression/DailyOpsData.h"
#include "game/model/zones/DailyOpsSchedule.h"

namespace DailyOpsScheduleTests {
using Kelvo::DailyOpsData;
using Kelvo::DailyOpsSchedule;
using Kelvo::DayOfWeek;
using Kelvo::ElementType;
using E = ElementType;
using D = DayOfWeek;

// The element at place i of the turned order opens on weekday i, counted from Monday as 0.
constexpr const char* kOrder = R"(["Kinetic","Toxic","Magnetic","Nuclear","Electric"])";

// The texts for Saturday and Sunday list the days whose elements are repeated then, and an empty
// list opens nothing. The three vectors hold the expected results.
struct ScheduleCase {
    const char* name;
    D unlock;
    const char* saturday;
    const char* sunday;
    std::vector<E> screenOrder;
    std::vector<E> saturdayOpens;
    std::vector<E> sundayOpens;
};

TEST(DailyOpsScheduleTest, TheOrderTurnsWithTheUnlockDayAndWeekendsRepeatWeekdays) {
    // The order is turned so that its first element falls on the unlock day: for Wednesday,
    // Nuclear and Electric move to Monday and Tuesday, and Kinetic lands on Wednesday. An unlock
    // at the weekend counts as the first day listed for it.
    const std::vector<ScheduleCase> cases = {
        {"Monday", D::Monday, "[]", "[]", {E::Kinetic, E::Toxic, E::Magnetic, E::Nuclear, E::Electric}, {}, {}},
        {"Wednesday", D::Wednesday, "[]", "[]", {E::Nuclear, E::Electric, E::Kinetic, E::Toxic, E::Magnetic}, {}, {}},
        {"Saturday as Monday",
         D::Saturday,
         R"(["Mon","Wed","Mon"])",
         "[]",
         {E::Kinetic, E::Toxic, E::Magnetic, E::Nuclear, E::Electric},
         {E::Kinetic, E::Magnetic},
         {}},
        {"Sunday with none listed, as Wednesday",
         D::Sunday,
         "[]",
         "[]",
         {E::Nuclear, E::Electric, E::Kinetic, E::Toxic, E::Magnetic},
         {},
         {}},
        {"Sunday repeating Saturday",
         D::Monday,
         R"(["Tue"])",
         R"(["Sat"])",
         {E::Kinetic, E::Toxic, E::Magnetic, E::Nuclear, E::Electric},
         {E::Toxic},
         {E::Toxic}},
        // A first Sunday entry of Sunday itself turns the order by -1, which rotates as 4.
        {"Sunday led by Sun",
         D::Sunday,
         "[]",
         R"(["Sun","Mon"])",
         {E::Electric, E::Kinetic, E::Toxic, E::Magnetic, E::Nuclear},
         {},
         {E::Electric}},
    };
    for (const auto& c : cases) {
        const DailyOpsSchedule schedule(kOrder, c.saturday, c.sunday, c.unlock);
        EXPECT_EQ(schedule.GetElementOrderAccordingToDays(), c.screenOrder) << c.name;
        // Asks for all five elements on both days, so an element that opens without being listed
        // fails as well.
        for (auto [day, opens] : {std::pair{D::Saturday, &c.saturdayOpens}, std::pair{D::Sunday, &c.sundayOpens}})
            for (E element : {E::Kinetic, E::Toxic, E::Magnetic, E::Nuclear, E::Electric})
                EXPECT_EQ(schedule.IsCategoryActive(element, day),
                          std::find(opens->begin(), opens->end(), element) != opens->end())
                    << c.name << " weekend day " << static_cast<int>(day) << " element " << static_cast<int>(element);
    }
}

TEST(DailyOpsScheduleTest, UnreadableConstantsGiveAnEmptyScheduleAndPricesClampIntoTheirList) {
    // None of the three texts is a JSON list: the first is no JSON at all, the others are bare
    // numbers. The result is an empty schedule, not an exception.
    const DailyOpsSchedule broken("Kinetic,Toxic", "6", "0", D::Monday);
    EXPECT_TRUE(broken.GetElementOrderAccordingToDays().empty());
    EXPECT_EQ(broken.GetDaysForCategory(E::Kinetic), nullptr);
    EXPECT_FALSE(broken.IsCategoryActive(E::Kinetic, D::Monday));
    EXPECT_EQ(DailyOpsSchedule::PriceAt("[20,40]", 0), 20);
    // An index past the end takes the last price. An empty list or a bare number has no entry to
    // take and gives 0.
    EXPECT_EQ(DailyOpsSchedule::PriceAt("[20,40]", 5), 40);
    EXPECT_EQ(DailyOpsSchedule::PriceAt("[]", 1), 0);
    EXPECT_EQ(DailyOpsSchedule::PriceAt("50", 0), 0);
    EXPECT_EQ(DailyOpsSchedule::ConvertIndexToDayOfWeek(6), D::Sunday);
    EXPECT_EQ(DailyOpsSchedule::ConvertIndexToDayOfWeek(0), D::Monday);
    EXPECT_EQ(DailyOpsSchedule::ConvertDayToIndex(D::Sunday), 6);
}

TEST(DailyOpsDataTest, ChallengesMergeWinsCountAndPurchasesEndAtTheirTime) {
    DailyOpsData data;
    int raised = 0;
    data.StarsChanged.Add(&data, [&raised] { ++raised; });
    EXPECT_EQ(data.GetRemainingWins(E::Toxic), 3);
    // Results are merged: {1,0,0} and {0,1,0} make two stars, and the zeros of the third call take
    // neither away.
    data.SetChallenges(21, {1, 0, 0});
    data.SetChallenges(21, {0, 1, 0});
    data.SetChallenges(21, {0, 0, 0});
    EXPECT_EQ(data.GetStars(21), 2);
    EXPECT_EQ(data.GetChallengeCompletion(21, 1), 1);
    // An index outside the three challenges reads as not completed.
    EXPECT_EQ(data.GetChallengeCompletion(21, 7), 0);
    // The event comes with every SetChallenges call, even the third, which changes no star.
    EXPECT_EQ(raised, 3);
    data.IncreaseWinCount(E::Toxic, 3);
    EXPECT_EQ(data.GetRemainingWins(E::Toxic), 0);
    // The reset gives back the three wins and is counted as a purchase.
    data.ResetWins(E::Toxic);
    EXPECT_EQ(data.GetRemainingWins(E::Toxic), 3);
    EXPECT_EQ(data.resetsPurchased(), 1);
    // The end time itself is excluded: still active at 999.5, over at exactly 1000.
    data.ActivateForToday(E::Nuclear, 1000);
    EXPECT_TRUE(data.IsActivatedForToday(E::Nuclear, 999.5));
    EXPECT_FALSE(data.IsActivatedForToday(E::Nuclear, 1000));
    data.CheckData(77);
    EXPECT_EQ(data.unlockTimestamp(), 77);
}

}  // namespace DailyOpsScheduleTests
