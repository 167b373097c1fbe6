#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Tarnwick::Core::Notifications {

using UserData = std::map<std::string, std::string>;

/// A notification profile of the platform service's settings, with what Android shows of its channel.
struct NotificationProfile {
    std::string id;
    std::string androidChannelName;
    std::string androidChannelDescription;
};

/// One local notification as the platform schedules it.
struct ScheduledNotification {
    int32_t id = 0;
    std::chrono::system_clock::time_point time;
    std::string title;
    std::string text;
    UserData userData;
    std::optional<std::string> profileId;
    int32_t badgeNumber = -1;
};

/// A request to the Android system to show one of its own pages.
struct AndroidIntent {
    std::string action;
    std::string uri;
    std::vector<std::string> categories;
    int32_t flags = 0;
};

/// The phone's local and push notification service. Its events come on the main loop.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual std::vector<NotificationProfile> profiles() const = 0;
    virtual void SetProfile(size_t index, const NotificationProfile& profile) = 0;
    /// True when the service started.
    virtual bool Initialize(bool willHandleReceivedNotifications, int32_t startId, bool incrementalId) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual std::string serviceTypeName() const = 0;
    /// The app's package name, for the system's pages about it.
    virtual std::string packageName() const = 0;
    virtual void StartActivity(const AndroidIntent& intent) = 0;
    /// Asks the player to allow notifications, where the system has a prompt for it; answers whether they now are.
    virtual void RequestAuthorization(std::function<void(bool allowed)> answered) = 0;

    /// The player opened a notification.
    Engine::Event<const UserData&> notificationClicked;
    /// Notifications arrived while the game runs.
    Engine::Event<const std::vector<UserData>&> notificationsReceived;
    /// The push provider registered the device: its name and the registration id.
    Engine::Event<const std::string&, const std::string&> pushRegistrationIdSent;
};

}  // namespace Tarnwick::Core::Notifications
