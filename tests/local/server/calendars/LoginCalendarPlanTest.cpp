#include <gtest/gtest.h>

#include "game/model/records/store/CalendarsDataRaw.h"
#include "local/server/calendars/LoginCalendarPlan.h"

namespace Kelvo::Local {
namespace {

TEST(LoginCalendarPlanTest, AWeekComesFirstThenAFortnightThenAMonthEachCrownedWithAHerosCards) {
    struct Case {
        int32_t finishedTimes;
        size_t days;
        const char* hero;
    };
    for (const Case& c : {Case{0, 7, "Frost"}, Case{1, 14, "Sable"}, Case{2, 30, "Tess"}, Case{9, 30, "Tess"}}) {
        const auto calendar = LoginCalendarPlan::NewCalendar(c.finishedTimes);
        const auto& days = LoginCalendarPlan::DaysOf(*calendar);
        ASSERT_EQ(days.size(), c.days) << c.finishedTimes;
        EXPECT_EQ(calendar->amountOfFinishedTimes, c.finishedTimes);
        EXPECT_EQ(calendar->currentDayIndex, -1) << "no day opens before the next server day";
        const DatabaseReward& last = *days.back()->rewards.front();
        EXPECT_EQ(last.type, RewardType::Card);
        EXPECT_EQ(last.param, c.hero);
        // Every day but the last gives one reward that is no hero's cards.
        for (size_t day = 0; day + 1 < days.size(); ++day) {
            ASSERT_EQ(days[day]->rewards.size(), 1u);
            EXPECT_NE(days[day]->rewards.front()->type, RewardType::Card) << day;
        }
    }
}

}  // namespace
}  // namespace Kelvo::Local
