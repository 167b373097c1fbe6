/*
 * Stands in for the phone in notification tests. A test sets the two flags beforehand, lets the
 * code ask for permission or open the settings, and reads back the permission and the recorded
 * intents.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/notifications/INotificationPlatform.h"

namespace KelvoTests {

/// A phone's notification permission as a test sets it: allowed or not, and what the player answers on the app's
/// settings page when asked.
class TestNotificationPlatform : public Engine::Object, public Tarnwick::Core::Notifications::INotificationPlatform {
public:
    using AndroidIntent = Tarnwick::Core::Notifications::AndroidIntent;

    std::vector<Tarnwick::Core::Notifications::NotificationProfile> profiles() const override { return {}; }
    void SetProfile(size_t, const Tarnwick::Core::Notifications::NotificationProfile&) override {}
    bool Initialize(bool, int32_t, bool) override { return true; }
    void Schedule(const Tarnwick::Core::Notifications::ScheduledNotification&) override {}
    void CancelAllNotifications() override {}
    bool NotificationsEnabled() const override { return allowed; }
    std::string serviceTypeName() const override { return "KelvoTests::TestNotificationPlatform"; }
    std::string packageName() const override { return "test"; }
    // The player's answer takes effect at once: with allowed false and allowInSettings true,
    // NotificationsEnabled turns true as soon as this returns.
    void StartActivity(const AndroidIntent& intent) override {
        settingsOpened.push_back(intent.action);
        allowed = allowInSettings;
    }
    // Answers before returning, so the caller's callback runs inside its own request; the callback
    // must not be empty.
    void RequestAuthorization(std::function<void(bool)> answered) override {
        allowed = allowInSettings;
        answered(allowed);
    }

    bool allowed = true;
    bool allowInSettings = true;
    // Actions of the started intents, oldest first; RequestAuthorization adds none.
    std::vector<std::string> settingsOpened;
};

}  // namespace KelvoTests
