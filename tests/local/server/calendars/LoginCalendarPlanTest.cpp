/*
 * Checks the calendars that LoginCalendarPlan deals for a given number of finished runs, and that
 * they follow the server's sheet as it stands. Each test works on the server's own database
 * through Operate, first changing sheet cells where needed and then asking for a new calendar. No
 * player or request takes part.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/core/Log.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "local/server/calendars/LoginCalendarPlan.h"
#include "local/server/config/SheetStore.h"

namespace LoginCalendarPlanTests {
using namespace Kelvo;
using namespace Kelvo::Local;

class LoginCalendarPlanTest : public LocalServerFixture {
protected:
    // The calendar comes out through the captured reference, as the callback itself returns
    // nothing.
    Engine::Ref<CalendarDataRaw> Plan(int32_t finishedTimes) {
        Engine::Ref<CalendarDataRaw> calendar;
        server->Operate(
            [&](GameDatabase& database) { calendar = LoginCalendarPlan::NewCalendar(database, finishedTimes); });
        return calendar;
    }
    void EditCell(const std::string& row, const std::string& column, const std::string& value) {
        server->Operate([&](GameDatabase& database) {
            SheetStore(database).EditCell(LoginCalendarPlan::kSheet, row, column, value);
        });
    }
};

TEST_F(LoginCalendarPlanTest, AWeekComesFirstThenAFortnightThenAMonthEachCrownedWithAHerosCards) {
    struct Case {
        int32_t finishedTimes;
        size_t days;
        const char* hero;
    };
    // The finish count picks the length: 0 gives 7 days, 1 gives 14, 2 gives 30, and 9 shows that
    // later runs stay on the month.
    for (const Case& c : {Case{0, 7, "Frost"}, Case{1, 14, "Sable"}, Case{2, 30, "Tess"}, Case{9, 30, "Tess"}}) {
        const auto calendar = Plan(c.finishedTimes);
        const auto& days = LoginCalendarPlan::DaysOf(*calendar);
        ASSERT_EQ(days.size(), c.days) << c.finishedTimes;
        EXPECT_EQ(calendar->amountOfFinishedTimes, c.finishedTimes);
        EXPECT_EQ(calendar->currentDayIndex, -1) << "no day opens before the next server day";
        const DatabaseReward& last = *days.back()->rewards.front();
        EXPECT_EQ(last.type, RewardType::Card);
        EXPECT_EQ(last.param, c.hero);
        EXPECT_EQ(days.back()->rarity, static_cast<int32_t>(CalendarRarity::Epic));
        // Every day but the last gives one reward that is no hero's cards.
        for (size_t day = 0; day + 1 < days.size(); ++day) {
            ASSERT_EQ(days[day]->rewards.size(), 1u);
            EXPECT_NE(days[day]->rewards.front()->type, RewardType::Card) << day;
        }
    }
}

TEST_F(LoginCalendarPlanTest, TheServerDealsWhatItsSheetHoldsNowAndNothingFromARowThatDoesNotRead) {
    // Sheet rows count days from 1 and the dealt list from 0, so week2 is read back as edited[1].
    EditCell("week2", "rewards", R"([{"type": "Hard", "amount": 75, "param": ""}])");
    EditCell("week2", "rarity", "2");
    const auto calendar = Plan(0);
    const auto& edited = LoginCalendarPlan::DaysOf(*calendar);
    ASSERT_EQ(edited.size(), 7u);
    EXPECT_EQ(edited[1]->rewards.front()->type, RewardType::Hard);
    EXPECT_EQ(edited[1]->rewards.front()->amount, 75);
    EXPECT_EQ(edited[1]->rarity, 2);

    // A broken day must not deal a calendar short of it, or a claim would pay the wrong day.
    std::vector<std::string> errors;
    const auto listener = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view line) {
        if (level >= Engine::LogLevel::Error) errors.emplace_back(line);
    });
    EditCell("week3", "rewards", "not a reward list");
    // One unreadable row empties the whole list instead of leaving six days, which would shift
    // every later day by one.
    EXPECT_TRUE(LoginCalendarPlan::DaysOf(*Plan(0)).empty());
    // The listener writes to the local errors list, so it must be removed before that list goes
    // out of scope.
    Engine::Log::Unlisten(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("week3"), std::string::npos) << errors.front();
}

}  // namespace LoginCalendarPlanTests
