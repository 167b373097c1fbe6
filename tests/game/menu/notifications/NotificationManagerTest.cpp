/*
 * Drives the notification manager over a scripted phone service and checks what reaches the
 * player's stored masks. Switching a kind on goes through the phone's permission first: a refusal
 * leaves the masks alone, the first grant turns every kind on, and later switches change one kind.
 * The service counts starts and permission requests, while the fixture counts change events and
 * denial messages from the bus, so side effects are read from counters. The settings list is
 * tested as a view onto the same manager. The delivery time rule is static and is tested without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/notifications/INotificationService.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/notifications/NotificationSetting.h"
#include "game/menu/notifications/NotificationSetupDenied.h"
#include "game/model/data/core/NotificationsData.h"
#include "game/start/consent/GDPRExtensions.h"

namespace NotificationTests {

using Kelvo::NotificationManager;
using Kelvo::NotificationReminderType;
using Kelvo::NotificationType;
namespace Notifications = Tarnwick::Core::Notifications;

/// The phone's notifications: the permission as the player left it, and the answer to the next request.
class ScriptedService : public Engine::Object, public Notifications::INotificationService {
public:
    static void Describe(Engine::Type<ScriptedService>& type) { type.Name("NotificationTests::ScriptedService"); }
    // Keeps the channels of the latest start and counts the starts, so a test can tell a repeated
    // start from a single one. Nothing is awaited here, which lets the manager's own
    // initialization finish within SetUp.
    Engine::Task<bool> InitializeAsync(std::vector<Notifications::Channel> given) override {
        channels = std::move(given);
        ++starts;
        co_return true;
    }
    Notifications::InitializationStatus initializationStatus() const override {
        return Notifications::InitializationStatus::Success;
    }
    bool HasPermission() const override { return allowed; }
    // Asking is possible throughout, so a refusal in these tests comes from the scripted answer
    // and not from a phone that cannot ask.
    bool CanRequestPermission() const override { return true; }
    Engine::Task<bool> RequestPermissionAsync() override {
        ++requests;
        // The answer becomes the standing permission, so HasPermission agrees with it from here
        // on. A test can still overwrite it later to imitate a player changing the phone's
        // settings.
        allowed = answer;
        co_return answer;
    }
    void CancellAllNotifications() override {}
    Engine::Task<Engine::Ref<Notifications::IDeviceToken>> GetDeviceTokenAsync() override {
        co_return Engine::Ref<Notifications::IDeviceToken>();
    }
    Notifications::NotificationEvent& OnClickedNotification() override { return clicked; }
    void ScheduleNotification(int32_t, std::chrono::system_clock::time_point, std::string, std::string,
                              const Notifications::Channel*, Notifications::UserData, int32_t) override {}

    bool allowed = false;
    bool answer = false;
    int requests = 0;
    int starts = 0;
    std::vector<Notifications::Channel> channels;
    Notifications::NotificationEvent clicked;
};

/// A notification manager over the scripted phone, with a new player's masks: every kind off.
class NotificationManagerTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        holder = Engine::GameObject::Create("Notifications");
        holder->SetActive(false);
        manager = holder->AddComponent<NotificationManager>();
        // The base class takes the scene and the bus, the manager's own Construct takes the
        // service. Both must run before InitAsync, which already starts that service.
        manager->GameManager::Construct(holder->AddComponent<Tarnwick::Core::Scene>(), bus);
        manager->Construct({service.As<Notifications::INotificationService>()});
        // A task still pending here would leave the tests running against a half-started manager,
        // so the set-up stops at once.
        ASSERT_TRUE(manager->InitAsync().IsDone());
        // Attached after the initialization, so the count of changes is still zero when a test
        // body begins.
        manager->SettingsAreChanged.Add(this, &NotificationManagerTest::OnChanged);
        // The handler captures the fixture, so the subscription is held as a member beside the
        // counter it raises.
        subscription = bus->Subscribe<Kelvo::NotificationSetupDenied>(
            [this](const Engine::Ref<Kelvo::NotificationSetupDenied>&) { ++denials; });
    }
    void TearDown() override {
        // The event holds a pointer to this fixture and is detached before the base class tears
        // the framework down.
        manager->SettingsAreChanged.Remove(this, &NotificationManagerTest::OnChanged);
        FrameworkTest::TearDown();
    }
    void OnChanged() { ++changes; }
    // Reads the stored mask directly. The manager's own IsNotificationEnabled also asks for the
    // phone's permission, so the two differ when a kind is on in the mask but the permission is
    // missing.
    bool Switch(NotificationType kind) const { return manager->data()->IsNotificationEnabled(kind); }

    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<ScriptedService> service = Engine::New<ScriptedService>();
    Engine::Ref<Engine::GameObject> holder;
    Engine::Ref<NotificationManager> manager;
    Engine::Disposable subscription;
    int changes = 0;
    int denials = 0;
};

TEST_F(NotificationManagerTest, ARefusedPermissionChangesNoSwitchButIsToldAndAnnounced) {
    // The scripted answer is still false, so this request is refused.
    manager->SetNotificationEnabled(NotificationType::FullEnergy, true);
    EXPECT_EQ(service->requests, 1);
    EXPECT_EQ(denials, 1);
    // The change event is raised although no switch moved, so a listener has to read the switches
    // again and cannot take the event as proof of a new value.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Switch(NotificationType::FullEnergy));
    // A successful switch-on of full energy would use up the energy reminder; the refusal leaves
    // it available.
    EXPECT_FALSE(manager->WasReminderConsumed(NotificationReminderType::Energy));
}

TEST_F(NotificationManagerTest, TheServiceStartsWithTheTranslatedChannelAndAgainOnConsentToGameServices) {
    // This first start comes from InitAsync in SetUp.
    ASSERT_EQ(service->starts, 1);
    ASSERT_EQ(service->channels.size(), 1u);
    EXPECT_EQ(service->channels[0].id(), "default");
    EXPECT_EQ(service->channels[0].name(), "ID_DEFAULT_CHANNEL_NAME");
    EXPECT_EQ(service->channels[0].description(), "ID_DEFAULT_CHANNEL_DESCRIPTION");

    using Kelvo::GDPRExtensions;
    const auto consent = [](int32_t flags) { return Engine::New<Tarnwick::Core::GdprConsent>(flags); };
    // Consent to analytics and ads, without game services, must not start the service.
    manager->AcceptConsent(consent(GDPRExtensions::kAnalytics | GDPRExtensions::kAds));
    EXPECT_EQ(service->starts, 1);
    manager->AcceptConsent(consent(GDPRExtensions::kGameServices));
    EXPECT_EQ(service->starts, 2);
    // The start was asked for already, so a changed consent does not ask again.
    manager->UpdateConsent(consent(GDPRExtensions::kAll));
    EXPECT_EQ(service->starts, 2);
}

TEST_F(NotificationManagerTest, TheFirstSwitchOnTurnsEveryKindOnAndLaterOnesOneKind) {
    service->answer = true;
    manager->SetNotificationEnabled(NotificationType::FullEnergy, true);
    EXPECT_EQ(service->requests, 1);
    // Only full energy was asked for, so events and titan being on shows that the whole mask was
    // set.
    for (NotificationType kind : {NotificationType::FullEnergy, NotificationType::Events, NotificationType::Titan})
        EXPECT_TRUE(manager->IsNotificationEnabled(kind)) << static_cast<int>(kind);
    // The daily tasks reminder has nothing to do with full energy: turning every kind on uses up
    // the other reminders too.
    EXPECT_TRUE(manager->WasReminderConsumed(NotificationReminderType::DailyTasks));

    // Switching off never asks; switching on again, with the permission given, changes that kind alone.
    manager->SetNotificationEnabled(NotificationType::Events, false);
    // Free spin is left off as a witness. If the next switch-on took the turn-everything-on path
    // again, it would come back on and the check below would fail.
    manager->SetNotificationEnabled(NotificationType::FreeSpin, false);
    manager->SetNotificationEnabled(NotificationType::Events, true);
    EXPECT_EQ(service->requests, 1);
    // One event for each of the four SetNotificationEnabled calls, including the first, which
    // turned on many kinds at once.
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(Switch(NotificationType::Events));
    EXPECT_FALSE(Switch(NotificationType::FreeSpin));

    // Without the permission every switch reads off, but the lapsed player's call back needs only the permission.
    service->allowed = false;
    EXPECT_FALSE(manager->IsNotificationEnabled(NotificationType::FullEnergy));
    EXPECT_FALSE(manager->IsNotificationEnabled(NotificationType::LapsedPlayer));
    service->allowed = true;
    EXPECT_TRUE(manager->IsNotificationEnabled(NotificationType::LapsedPlayer));
}

// The list is compared position by position, so its order is part of what is checked. The lapsed
// player's kind is not in it, so the settings offer no switch for that one.
TEST_F(NotificationManagerTest, TheSettingsListTwelveSwitchesThatReadAndWriteThroughTheManager) {
    const std::pair<NotificationType, std::string> expected[] = {
        {NotificationType::Announcements, "ID_NotificationAnnouncements"},
        {NotificationType::Events, "ID_NotificationEvents"},
        {NotificationType::FreeCratesOrGold, "ID_NotificationFreeCratesOrGold"},
        {NotificationType::RaidsCompleted, "ID_NotificationRaidsCompleted"},
        {NotificationType::FullEnergy, "ID_NotificationFullEnergy"},
        {NotificationType::FullSkillPoints, "ID_NotificationFullSkillPoints"},
        {NotificationType::DailyTaskLoginReward, "ID_NotificationLoginReward"},
        {NotificationType::LocalMidnight, "ID_NotificationMidnight"},
        {NotificationType::FreeSpin, "ID_NotificationFreeSpin"},
        {NotificationType::PowerFight, "ID_NotificationPowerFight"},
        {NotificationType::AlienGift, "ID_NotificationAlienGift"},
        {NotificationType::Titan, "ID_NotificationTitan"},
    };
    const auto& settings = manager->GetNotificationSettings();
    // The loop below indexes both lists with the same position, so a difference in length has to
    // end the test here.
    ASSERT_EQ(settings.size(), std::size(expected));
    for (size_t at = 0; at < settings.size(); ++at) {
        EXPECT_EQ(settings[at]->id(), expected[at].first) << at;
        EXPECT_EQ(settings[at]->localizationId(), expected[at].second) << at;
    }

    // A switch is the manager's: the first switch-on asks the phone and turns every kind on.
    service->answer = true;
    // Position 3 is the raids switch. Any entry would do for this step, because the first grant
    // acts on all of them.
    settings[3]->enabled(true);
    EXPECT_EQ(service->requests, 1);
    for (const auto& setting : settings) EXPECT_TRUE(setting->enabled()) << setting->localizationId();
    // Now only announcements go off; events, at position 1, must stay on.
    settings[0]->enabled(false);
    EXPECT_FALSE(Switch(NotificationType::Announcements));
    EXPECT_TRUE(settings[1]->enabled());
    service->allowed = false;
    EXPECT_FALSE(settings[1]->enabled()) << "without the phone's permission a switch reads off";
}

}  // namespace NotificationTests

namespace NotificationTests {

// Times from 07:00:00 up to but not including 23:59:59 are kept; others move to 07:00 of the same
// date. The date never advances, so a notification due at 23:59:59 (second 86399) gets second
// 25200, which is earlier than it was due. Half a second past noon comes back unchanged, so kept
// times are not rounded to whole seconds.
TEST(NotificationDeliveryTime, ANotificationDueAtNightAppearsAtSevenOfItsDate) {
    const Engine::DateTime day = Engine::DateTime::FromSeconds(1767225600);  // a midnight
    const struct {
        double dueAt, appearsAt;
    } cases[] = {
        {60, 7 * 3600},                  // 00:01
        {6 * 3600 + 59 * 60, 7 * 3600},  // 06:59
        {7 * 3600, 7 * 3600},            // 07:00:00 keeps its time
        {86400 - 2, 86400 - 2},          // 23:59:58 keeps its time
        {86400 - 1, 7 * 3600},           // 23:59:59 is outside
        {12 * 3600 + 0.5, 12 * 3600 + 0.5},
    };
    // Results are measured from the same midnight, so a move to the next date would show up as
    // 86400 seconds too many.
    for (const auto& c : cases)
        EXPECT_EQ(NotificationManager::DeliveryTime(day.AddSeconds(c.dueAt)).SecondsSince(day), c.appearsAt) << c.dueAt;
}

}  // namespace NotificationTests
