/*
 * Checks which notices the holiday arena asks for at different distances from its season's end,
 * and when they would show. Each test sets the server clock with SecondsLeft and then asks the
 * manager for its requests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HolidaySeason.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "game/menu/notifications/LocalNotification.h"

namespace Kelvo::HolidayArena {
namespace {

/// The holiday arena's notices: at the start of a season still to come, and a day before its season ends.
class HolidayArenaNotificationTest : public HolidaySeasonTest {
protected:
    void SetUp() override {
        // The base comes first: it gives the manager the server clock that the season's times are
        // measured against.
        HolidaySeasonTest::SetUp();
        LoadSeason();
    }
};

TEST_F(HolidayArenaNotificationTest, ASeasonLongerThanADayRemindsADayBeforeItsEnd) {
    // 90000 seconds are 25 hours, so the moment a day before the end, 86400 seconds, lies 3600
    // seconds ahead.
    SecondsLeft(90000);
    const auto reminders = manager->GetNotificationRequests();
    ASSERT_EQ(reminders.size(), 1u);
    const auto& reminder = *reminders.front();
    EXPECT_EQ(reminder.type, NotificationType::Events);
    EXPECT_EQ(reminder.screenToOpen->value(), "holidayarena");
    EXPECT_TRUE(reminder.important);
    // Display times are in local time, so the UTC offset is added to the current time before
    // comparing. The tolerance of 2 seconds covers the time that passes between the request and
    // this reading.
    const double localNow =
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset());
    EXPECT_NEAR(reminder.displayTime.totalSeconds() - localNow, 3600, 2) << "an hour from now, a day before the end";
    // With exactly a day left the reminder's moment is already now, and with an hour left it has
    // passed; neither may give a notice. The comma sets the clock before the requests are made.
    for (const int64_t left : {86400, 3600})
        EXPECT_TRUE((SecondsLeft(left), manager->GetNotificationRequests()).empty()) << left << " s left";
}

TEST_F(HolidayArenaNotificationTest, ASeasonStillToComeIsAnnouncedAtItsStart) {
    constexpr int64_t kSeason = 30 * 86400;
    // The season lasts 30 days, so this puts its start two hours ahead and both notices are still
    // to come, the start first.
    SecondsLeft(kSeason + 7200);
    const auto notices = manager->GetNotificationRequests();
    ASSERT_EQ(notices.size(), 2u);
    const double localNow =
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset());
    EXPECT_NEAR(notices[0]->displayTime.totalSeconds() - localNow, 7200, 2) << "at the start";
    EXPECT_NEAR(notices[1]->displayTime.totalSeconds() - localNow, kSeason + 7200 - 86400, 2) << "a day before the end";
    for (const auto& notice : notices) EXPECT_TRUE(notice->important);
    // Exactly a season's length left means it starts at this moment, which already counts as
    // begun; only the reminder before the end remains.
    SecondsLeft(kSeason);
    EXPECT_EQ(manager->GetNotificationRequests().size(), 1u) << "a season that has begun is not announced";
}

}  // namespace
}  // namespace Kelvo::HolidayArena
