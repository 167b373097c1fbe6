/*
 * Declares the base service that the platform variants extend. Construct supplies the localization
 * module and the platform, and must run before the other calls, since they use the platform
 * without checking it. InitializeAsync then connects the platform's events to the private
 * handlers, which feed the public events and the token state.
 */
#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/tasks/Completion.h"
#include "framework/server/notifications/INotificationService.h"

namespace Tarnwick::Core {
// A forward declaration is enough here, because only the source file calls into the module.
class LocalizationModule;
}

namespace Tarnwick::Core::Notifications::NotificationServices {

/// What both platforms' notification services share: the start-up with the game's channels mapped onto the
/// platform's profiles, scheduling, the notifications received and opened, and the push token, which callers may
/// ask for before it has arrived.
class UTNotificationService : public Engine::Component, public INotificationService {
public:
    static void Describe(Engine::Type<UTNotificationService>& type) {
        type.Name("Tarnwick::Core::Notifications::NotificationServices::UTNotificationService")
            .Base<Engine::Component>()
            .Interface<INotificationService>();
    }
    void Construct(Engine::Ref<LocalizationModule> localization, Engine::Ref<INotificationPlatform> platform);

    Engine::Task<bool> InitializeAsync(std::vector<Channel> channels) override;
    InitializationStatus initializationStatus() const override { return m_InitializationStatus; }
    // Asks the platform on every call, so a change made in the system settings is seen without a
    // new start-up.
    bool HasPermission() const override { return m_Platform->NotificationsEnabled(); }
    void CancellAllNotifications() override { m_Platform->CancelAllNotifications(); }
    Engine::Task<Engine::Ref<IDeviceToken>> GetDeviceTokenAsync() override;
    NotificationEvent& OnClickedNotification() override { return m_OnClickedNotification; }
    void ScheduleNotification(int32_t id, std::chrono::system_clock::time_point time, std::string title,
                              std::string body, const Channel* channel, UserData userData,
                              int32_t badgeNumber) override;

    // Raised on every device registration, including a later one that replaces the known token.
    DeviceTokenEvent& OnDeviceTokenReceived() { return m_OnDeviceTokenReceived; }
    NotificationEvent& OnReceivedNotification() { return m_OnReceivedNotification; }

protected:
    INotificationPlatform& platform() const { return *m_Platform; }
    // Returns the known token at once, or suspends until the device registers. It does not check
    // the start-up status; GetDeviceTokenAsync does that first.
    Engine::Task<Engine::Ref<IDeviceToken>> WaitForDeviceToken();

private:
    void UpdateNotificationChannels(const std::vector<Channel>& channels);
    void OnNotificationClickedInternal(const UserData& userData);
    void OnNotificationReceivedInternal(const std::vector<UserData>& notifications);
    void OnDeviceIdReceivedInternal(const std::string& providerName, const std::string& registrationId);

    InitializationStatus m_InitializationStatus = InitializationStatus::Idle;
    // Empty until the first registration arrives.
    Engine::Ref<IDeviceToken> m_LastKnownDeviceToken;
    // Holds a value only while callers wait for the first token; they all share it.
    std::optional<Engine::Completion<>> m_GetDeviceTokenTask;
    Engine::Ref<LocalizationModule> m_Localization;
    Engine::Ref<INotificationPlatform> m_Platform;
    DeviceTokenEvent m_OnDeviceTokenReceived;
    NotificationEvent m_OnReceivedNotification;
    NotificationEvent m_OnClickedNotification;
};

}  // namespace Tarnwick::Core::Notifications::NotificationServices
