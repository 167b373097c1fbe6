#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/model/data/core/ServerTime.h"
#include "game/modes/arena/HolidayArenaManager.h"

namespace Kelvo::HolidayArena {
namespace {

constexpr int64_t kEnd = 1'807'920'000;

/// The holiday arena's reminder a day before its season ends.
class HolidayArenaNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager->data()->SetServerTime(serverTime);
        auto season = Engine::New<HolidayArenaDefinitionDataRaw>();
        season->theme = "Spring";
        season->startTimestamp = kEnd - 30 * 86400;
        season->endTimestamp = kEnd;
        season->brackets.push_back(Engine::New<ArenaBracketDataRaw>());
        manager->data()->LoadDefinition(season);
    }
    void SecondsLeft(int64_t seconds) {
        auto clock = Engine::New<ServerTimeData>();
        clock->timestamp = kEnd - seconds;
        serverTime->Load(clock);
    }

    Engine::Ref<ServerTime> serverTime = Engine::New<ServerTime>();
    Engine::Ref<HolidayArenaManager> manager = Engine::New<HolidayArenaManager>();
};

TEST_F(HolidayArenaNotificationTest, ASeasonLongerThanADayRemindsADayBeforeItsEnd) {
    SecondsLeft(90000);
    const auto reminders = manager->GetNotificationRequests();
    ASSERT_EQ(reminders.size(), 1u);
    const auto& reminder = *reminders.front();
    EXPECT_EQ(reminder.type, NotificationType::Events);
    EXPECT_EQ(reminder.screenToOpen, "holidayarena");
    EXPECT_TRUE(reminder.important);
    const double localNow =
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset());
    EXPECT_NEAR(reminder.displayTime.totalSeconds() - localNow, 3600, 2) << "an hour from now, a day before the end";
    for (const int64_t left : {86400, 3600})
        EXPECT_TRUE((SecondsLeft(left), manager->GetNotificationRequests()).empty()) << left << " s left";
}

}  // namespace
}  // namespace Kelvo::HolidayArena
