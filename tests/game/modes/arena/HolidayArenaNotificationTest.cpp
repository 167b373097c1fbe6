#include <gtest/gtest.h>

#include <cmath>

#include "HolidaySeason.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "game/menu/notifications/LocalNotification.h"

namespace Kelvo::HolidayArena {
namespace {

/// The holiday arena's reminder a day before its season ends.
class HolidayArenaNotificationTest : public HolidaySeasonTest {
protected:
    void SetUp() override {
        HolidaySeasonTest::SetUp();
        LoadSeason();
    }
};

TEST_F(HolidayArenaNotificationTest, ASeasonLongerThanADayRemindsADayBeforeItsEnd) {
    SecondsLeft(90000);
    const auto reminders = manager->GetNotificationRequests();
    ASSERT_EQ(reminders.size(), 1u);
    const auto& reminder = *reminders.front();
    EXPECT_EQ(reminder.type, NotificationType::Events);
    EXPECT_EQ(reminder.screenToOpen->value(), "holidayarena");
    EXPECT_TRUE(reminder.important);
    const double localNow =
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset());
    EXPECT_NEAR(reminder.displayTime.totalSeconds() - localNow, 3600, 2) << "an hour from now, a day before the end";
    for (const int64_t left : {86400, 3600})
        EXPECT_TRUE((SecondsLeft(left), manager->GetNotificationRequests()).empty()) << left << " s left";
}

}  // namespace
}  // namespace Kelvo::HolidayArena
