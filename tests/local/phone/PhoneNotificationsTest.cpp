/*
 * Checks starting, scheduling, device tokens and permission requests of the notification services
 * against the phone's own notifications. The service talks to PhoneNotifications, which keeps its
 * schedule in a file and reads the time from the fixture, so a test can restart the game and move
 * hours ahead without waiting. The service must be initialized before it gives a token, and
 * results come as tasks that may need some frames to finish. Much of the behaviour is read from
 * the log through CountLines.
 */
#include <gtest/gtest.h>

#include "engine/platform/TestFolder.h"
#include "framework/gui/localization/LocalizationFixture.h"
#include "framework/server/notifications/AndroidUTNotificationService.h"
#include "framework/server/notifications/IosUTNotificationService.h"
#include "local/phone/notifications/PhoneNotifications.h"

namespace PhoneTests {
using namespace Tarnwick::Core::Notifications;
using Engine::Ref;
using Kelvo::Local::PhoneNotifications;
using Clock = std::chrono::system_clock;

/// The Android notification service over the phone's notifications, with the game's translations.
class PhoneNotificationsTest : public FrameworkTests::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        localization = StartModule();
        Restart();
    }
    /// A new run of the game: the phone's service over the kept schedule, and a new service component.
    void Restart(std::vector<NotificationProfile> profiles = {{"default", "", ""}, {"promo", "Offers", ""}}) {
        phone = Engine::New<PhoneNotifications>(std::move(profiles), data.path() / "notifications.json");
        // The lambda reads the field at each call, so changing now moves the phone's time too; a
        // captured copy would stand still.
        phone->SetClock([this] { return now; });
        service = Engine::GameObject::Create("Notifications")->AddComponent<AndroidUTNotificationService>();
        service->Construct(localization, phone);
    }
    // A start that is still unfinished after three frames counts as failed, the same as one that
    // ended with false.
    bool Start() {
        auto started =
            service->InitializeAsync({Channel("default", "ID_DEFAULT_CHANNEL_NAME", "ID_DEFAULT_CHANNEL_DESCRIPTION")});
        RunFrames(3);
        return started.IsDone() && started.Result();
    }
    // The clock moves before the frames run, so those frames already see what has become due.
    void Pass(std::chrono::seconds seconds) {
        now += seconds;
        RunFrames(20);
    }

    Engine::Testing::TestFolder data{"phone-notifications"};
    Clock::time_point now = Clock::now();
    Ref<Tarnwick::Core::LocalizationModule> localization;
    Ref<PhoneNotifications> phone;
    Ref<AndroidUTNotificationService> service;
};

TEST_F(PhoneNotificationsTest, StartsOnceWithItsChannelsNamedInThePlayersLanguage) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(service->initializationStatus(), InitializationStatus::Success);
    EXPECT_EQ(phone->profiles()[0].androidChannelName, "Game news");
    EXPECT_EQ(phone->profiles()[0].androidChannelDescription, "Energy refills, finished upgrades and events");
    EXPECT_EQ(CountLines("Extra profiles: promo"), 1u);
    EXPECT_EQ(CountLines("Missing profiles"), 0u);
    EXPECT_EQ(CountLines("UTNotificationService Init Result Success Kelvo::Local::PhoneNotifications"), 1u);
    ASSERT_TRUE(Start());
    EXPECT_EQ(CountLines("UTNotificationService Init Result"), 1u) << "the platform is not started again";

    // The braces pass an empty profile list, not the default argument, so the default channel
    // finds no profile.
    Restart({});
    EXPECT_TRUE(Start()) << "a channel without its profile does not stop the start";
    EXPECT_EQ(CountLines("Some channels don't have a corresponding profile in UTNotificationSettings. Missing "
                         "profiles: default"),
              1u);

    Restart();
    phone->FailStart();
    EXPECT_FALSE(Start());
    EXPECT_EQ(service->initializationStatus(), InitializationStatus::Failed);
    // No frames are run here: after a failed start the request ends at once with no token instead
    // of waiting for one.
    auto token = service->GetDeviceTokenAsync();
    EXPECT_TRUE(token.IsDone() && !token.Result());
    EXPECT_EQ(CountLines("#Notifications# Initialization of this service has failed. Cannot get device token."), 1u);
}

TEST_F(PhoneNotificationsTest, AScheduledNotificationAppearsWhenDueAndHandsBackItsUserData) {
    auto early = service->GetDeviceTokenAsync();
    EXPECT_TRUE(early.IsDone() && !early.Result());
    EXPECT_EQ(CountLines("You cannot get the device token until you initialize the service"), 1u);

    ASSERT_TRUE(Start());
    // The checks by position below, scheduled()[0] and [1], need a schedule that holds nothing
    // else.
    service->CancellAllNotifications();
    Channel channel("default", "ID_DEFAULT_CHANNEL_NAME", "ID_DEFAULT_CHANNEL_DESCRIPTION");
    service->ScheduleNotification(1, now + std::chrono::hours(1), "Energy is full", "Back to the streets!", &channel,
                                  {{"screen", "Missions"}, {"data", "42"}}, -1);
    service->ScheduleNotification(2, now + std::chrono::hours(2), "Upgrade done", "Come and see", nullptr, {}, -1);
    EXPECT_EQ(phone->scheduled()[0].profileId, "default");
    EXPECT_FALSE(phone->scheduled()[1].profileId) << "no channel, no profile";
    // Only the first digit is compared, because the time that passes before the message is written
    // can make it 3599 instead of 3600.
    EXPECT_EQ(CountLines("Scheduling Notification: Energy is full Back to the streets! 3"), 1u)
        << "about an hour ahead, in seconds";

    Restart();
    std::vector<UserData> received, opened;
    // Restart made a new service, so the handlers go on that one, and before its start, so that
    // nothing delivered during the start is missed.
    service->OnReceivedNotification().Add(this, [&](const UserData& userData) { received.push_back(userData); });
    service->OnClickedNotification().Add(this, [&](const UserData& userData) { opened.push_back(userData); });
    ASSERT_TRUE(Start());
    Pass(std::chrono::minutes(30));
    EXPECT_TRUE(phone->tray().empty());
    // 30 and 31 minutes make 61: past the first notification's hour, but short of the second one's
    // two hours, so the tray holds one entry.
    Pass(std::chrono::minutes(31));
    ASSERT_EQ(phone->tray().size(), 1u) << "kept across the restart and shown when due";
    EXPECT_EQ(phone->tray()[0].title, "Energy is full");
    ASSERT_TRUE(phone->Open(1));
    const UserData expected{{"screen", "Missions"}, {"data", "42"}};
    EXPECT_EQ(received, (std::vector<UserData>{expected}));
    EXPECT_EQ(opened, (std::vector<UserData>{expected}));
    EXPECT_TRUE(phone->tray().empty());
}

TEST_F(PhoneNotificationsTest, TokenRequestsBeforeTheFirstTokenShareItsArrival) {
    auto starting = service->InitializeAsync({});
    ASSERT_EQ(service->initializationStatus(), InitializationStatus::Success) << "the translations were ready";
    // Both requests are made after the start succeeded but before a frame could bring the token,
    // so they wait for the same arrival. A request made once it is there is done without another
    // frame.
    auto a = service->GetDeviceTokenAsync();
    auto b = service->GetDeviceTokenAsync();
    EXPECT_FALSE(a.IsDone());
    RunFrames(3);
    ASSERT_TRUE(a.IsDone() && b.IsDone());
    ASSERT_TRUE(a.Result());
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(a.Result()->ServiceProviderKey(), "FCM");
    auto later = service->GetDeviceTokenAsync();
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.Result(), a.Result());
}

TEST_F(PhoneNotificationsTest, AskingForThePermissionOpensTheAppsSettingsOnlyWhenNotAllowed) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(service->CanRequestPermission());
    auto allowed = service->RequestPermissionAsync();
    RunFrames(10);
    EXPECT_TRUE(allowed.IsDone() && allowed.Result());
    EXPECT_TRUE(phone->startedActivities().empty());

    // The first call refuses notifications for now; the second sets what the player will have
    // chosen in the settings, which is why the request can end with true.
    phone->SetAllowed(false);
    phone->SetAllowedInSettings(true);
    auto asked = service->RequestPermissionAsync();
    EXPECT_FALSE(asked.IsDone()) << "it waits a tenth of a second";
    RunFrames(10);
    EXPECT_TRUE(asked.IsDone() && asked.Result());
    ASSERT_EQ(phone->startedActivities().size(), 1u);
    const auto& intent = phone->startedActivities()[0];
    EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(intent.uri, "package:com.tarnwick.kelvo");
    EXPECT_EQ(intent.flags, 268435456);
}

TEST_F(PhoneNotificationsTest, TheIosVariantGivesNoTokenAndAsksOncePerRun) {
    auto ios = Engine::GameObject::Create("Ios")->AddComponent<NotificationServices::IosUTNotificationService>();
    ios->Construct(localization, phone);
    // The request is kept on the class, not on the component, so one left by an earlier test would
    // be reused here. It is reset again at the end for the tests that follow.
    NotificationServices::IosUTNotificationService::ActivePermissionRequest.reset();
    auto started = ios->InitializeAsync({});
    RunFrames(5);
    ASSERT_TRUE(started.IsDone() && started.Result());
    auto token = ios->GetDeviceTokenAsync();
    EXPECT_TRUE(token.IsDone() && !token.Result());
    phone->SetAllowedInSettings(false);
    auto again = ios->RequestPermissionAsync();
    RunFrames(2);
    EXPECT_TRUE(again.IsDone() && again.Result()) << "the answer of the run's one prompt";
    NotificationServices::IosUTNotificationService::ActivePermissionRequest.reset();
}

}  // namespace PhoneTests
