#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/server/notifications/Channel.h"
#include "framework/server/notifications/IDeviceToken.h"
#include "framework/server/notifications/INotificationPlatform.h"

namespace Tarnwick::Core::Notifications {

enum class InitializationStatus : int32_t { Idle = 0, Busy = 1, Success = 2, Failed = 3 };
const char* InitializationStatusName(InitializationStatus status);

/// A callback with a notification's user data.
using NotificationEvent = Engine::Event<const UserData&>;
using DeviceTokenEvent = Engine::Event<const Engine::Ref<IDeviceToken>&>;

/// The game's way to the phone's notifications: start-up with channels, the permission, local notifications,
/// the ones the player opens, and the push token.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual Engine::Task<bool> InitializeAsync(std::vector<Channel> channels) = 0;
    virtual InitializationStatus initializationStatus() const = 0;
    virtual bool HasPermission() const = 0;
    virtual bool CanRequestPermission() const = 0;
    virtual Engine::Task<bool> RequestPermissionAsync() = 0;
    virtual void CancellAllNotifications() = 0;
    /// None before a successful start-up.
    virtual Engine::Task<Engine::Ref<IDeviceToken>> GetDeviceTokenAsync() = 0;
    virtual NotificationEvent& OnClickedNotification() = 0;
    virtual void ScheduleNotification(int32_t id, std::chrono::system_clock::time_point time, std::string title,
                                      std::string body, const Channel* channel, UserData userData,
                                      int32_t badgeNumber) = 0;
};

}  // namespace Tarnwick::Core::Notifications
