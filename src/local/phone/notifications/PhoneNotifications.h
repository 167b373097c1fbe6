#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Calendar.h"
#include "framework/server/notifications/INotificationPlatform.h"

namespace Kelvo::Local {

/// The phone's notification service: a schedule kept in a file across restarts, shown in the tray when due
/// (and handed to the game as received while it runs), opened by the player with its user data, and a push
/// token delivered a frame after the start. A script can refuse the start, and allow or forbid notifications, also
/// on the app's settings page.
class PhoneNotifications : public Engine::Object, public Tarnwick::Core::Notifications::INotificationPlatform {
public:
    using NotificationProfile = Tarnwick::Core::Notifications::NotificationProfile;
    using ScheduledNotification = Tarnwick::Core::Notifications::ScheduledNotification;

    PhoneNotifications(std::vector<NotificationProfile> profiles, std::filesystem::path stateFile);
    ~PhoneNotifications() override;

    std::vector<NotificationProfile> profiles() const override { return m_Profiles; }
    void SetProfile(size_t index, const NotificationProfile& profile) override;
    bool Initialize(bool willHandleReceivedNotifications, int32_t startId, bool incrementalId) override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAllNotifications() override;
    bool NotificationsEnabled() const override { return m_Allowed; }
    std::string serviceTypeName() const override { return "Kelvo::Local::PhoneNotifications"; }
    std::string packageName() const override { return "com.tarnwick.kelvo"; }
    void StartActivity(const Tarnwick::Core::Notifications::AndroidIntent& intent) override;
    void RequestAuthorization(std::function<void(bool allowed)> answered) override;

    /// The system's permission, kept with the schedule.
    void SetAllowed(bool allowed);
    /// What the player does on the app's settings page when it opens.
    void SetAllowedInSettings(bool allowed) { m_AllowInSettings = allowed; }
    void FailStart() { m_FailStart = true; }
    /// The phone's clock, which a test may move; the system's by default.
    void SetClock(std::function<std::chrono::system_clock::time_point()> now) { m_Now = std::move(now); }
    /// The player taps a notification of the tray; false when there is none of that id.
    bool Open(int32_t id);
    /// The player taps a notification that the game's server pushed, naming a screen of the game.
    void OpenPushed(const std::string& screen) { notificationClicked.Raise({{"screen", screen}, {"data", ""}}); }
    /// Its time comes at once: a scheduled notification goes to the tray (when notifications are allowed); false
    /// when none of that id is scheduled.
    bool ShowNow(int32_t id);

    const std::vector<ScheduledNotification>& scheduled() const { return m_Scheduled; }
    /// The notifications shown and not yet opened, newest last.
    const std::vector<ScheduledNotification>& tray() const { return m_Tray; }
    const std::vector<Tarnwick::Core::Notifications::AndroidIntent>& startedActivities() const { return m_Activities; }

private:
    void ShowDue();
    void Load();
    void Save() const;

    std::vector<NotificationProfile> m_Profiles;
    std::filesystem::path m_StateFile;
    std::vector<ScheduledNotification> m_Scheduled;
    std::vector<ScheduledNotification> m_Tray;
    std::vector<Tarnwick::Core::Notifications::AndroidIntent> m_Activities;
    std::string m_PushToken;
    /// The frame step that shows what is due, once the service has started; it goes with the service.
    int m_FrameStep = -1;
    bool m_Allowed = true;
    bool m_AllowInSettings = true;
    bool m_FailStart = false;
    // The game's dates, on which it schedules them.
    std::function<std::chrono::system_clock::time_point()> m_Now = [] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(Engine::Calendar::gameMilliseconds()));
    };
};

}  // namespace Kelvo::Local
