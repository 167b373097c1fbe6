#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/GdprConsent.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/menu/notifications/NotificationReminderType.h"
#include "game/menu/notifications/NotificationType.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class PersistenceModule;
class ServerModule;
namespace Notifications {
class INotificationService;
}
}  // namespace Tarnwick::Core

namespace Kelvo {

class NotificationSetting;
class OfflineManager;
class NotificationsData;
class PlayerManager;

/// The player's switches of local notifications and the one-time reminders to switch them on, kept with the player
/// data on the server; the phone's permission to notify; and the sources of the notifications to schedule.
class NotificationManager : public Tarnwick::Core::GameManager,
                            public IKelvoDataManager,
                            public Tarnwick::Core::IGDPRManager {
public:
    static void Describe(Engine::Type<NotificationManager>& type) {
        type.Name("Kelvo::NotificationManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>();
    }

    /// Kept on the device: whether the player ever switched a kind of notification on here. The first time
    /// switches every kind on.
    class LocalNotificationSettings : public Engine::Object {
    public:
        static void Describe(Engine::Type<LocalNotificationSettings>& type) {
            type.Name("Kelvo::LocalNotificationSettings")
                .Field("everEnabledNotifications", &LocalNotificationSettings::everEnabledNotifications);
        }
        bool everEnabledNotifications = false;
    };

    /// Without the phone's service (a test's bare scene) nothing is permitted and nothing can be asked; without a
    /// player manager the masks are never loaded.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::Notifications::INotificationService>> service = {},
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations = {},
                   Engine::Optional<Engine::Ref<OfflineManager>> offlineManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule = {});
    /// Creates the masks' model and joins the player manager's data hub.
    Engine::Task<> InitAsync() override;
    /// Takes the reply's "notificationSettings"; a reply without it keeps the masks.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;
    /// A consent with game services starts the phone's service again, and with it sends the device token again.
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    /// Starts the service only when it was never started.
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;

    /// Kept without keeping the source alive; a source that has gone is passed over.
    void RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler);
    void UnregisterScheduler(const INotificationScheduler* scheduler);
    /// Every live source's notifications, in registration order.
    std::vector<Engine::Ref<LocalNotification>> CollectNotifications() const;

    const Engine::Ref<Tarnwick::Core::Notifications::INotificationService>& service() const { return m_Service; }
    /// The system's permission to notify.
    bool HasPermission() const;
    /// Whether the system may still be asked for it.
    bool CanRequestPermission() const;
    /// Asks the system; a refusal publishes `NotificationSetupDenied`. True when granted.
    Engine::Task<bool> RequestPermission();
    /// The permission is given and the player's switch of the kind is on; the lapsed-player kind needs only the
    /// permission.
    bool IsNotificationEnabled(NotificationType type) const;
    /// Switches a kind; switching on asks for the permission first when it is missing, and the first switch-on on
    /// this device switches every kind on. `SettingsAreChanged` follows, also after a refusal.
    void SetNotificationEnabled(NotificationType type, bool enabled);
    bool WasReminderConsumed(NotificationReminderType reminder) const;
    void ConsumeReminder(NotificationReminderType reminder);

    const Engine::Ref<NotificationsData>& data() const { return m_Data; }
    /// The per-kind switches of the settings, in their order; none before the start-up.
    const std::vector<Engine::Ref<NotificationSetting>>& GetNotificationSettings() const;

    /// A switch operation has finished.
    Engine::Event<> SettingsAreChanged;
    /// The screen of the last notification the player opened the game from: a key, optionally followed by "|" and
    /// an argument; none when that notification named no screen. Every tap is heard, also a repeated one.
    Engine::ValueSubject<std::optional<std::string>> clickedNotificationScreenData;

    /// Stops listening to the phone's taps.
    void Dispose() override;

    /// Hands the due notifications to the phone in place of those it holds: the lapsed-player ones always, the
    /// others when their kind is on, in the hours players are awake, and no more ordinary ones than the cap.
    void ReSchedule();
    /// When a notification due at `display` (the device's clock) appears: then, in the waking hours from 07:00 to
    /// 23:59:59, else at 07:00 of its date.
    static Engine::DateTime DeliveryTime(Engine::DateTime display);
    /// The id of the notification that only a developer's build sends.
    static constexpr int32_t kTestNotificationId = 300;
    /// From now on each pass also sends a test notification half a minute later, as a developer's build asks.
    void SendTestNotification() { m_SendTest = true; }

protected:
    void OnApplicationFocus(bool focused) override;

private:
    bool m_SendTest = false;

    void OnNotificationClicked(const std::map<std::string, std::string>& userData);

    Engine::Task<> SwitchAsync(NotificationType type, bool enabled);
    Engine::Task<> StartService();
    Engine::Task<> TakeConsentWhenGiven();
    Engine::Task<> SendDeviceToken();
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&);
    void Schedule(const std::vector<Engine::Ref<LocalNotification>>& requests);
    void SwitchOn(NotificationType type);

    std::vector<Engine::Weak<INotificationScheduler>> m_Schedulers;
    Engine::Ref<Tarnwick::Core::Notifications::INotificationService> m_Service;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<OfflineManager> m_OfflineManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    /// The service's start was asked for at least once.
    bool m_Initialized = false;
    /// The cap on ordinary notifications of one pass; important ones pass beyond it.
    int32_t m_MaximumNormalNotifications = 2;
    Engine::Ref<NotificationsData> m_Data;
    Engine::Ref<LocalNotificationSettings> m_LocalSettings = Engine::New<LocalNotificationSettings>();
};

}  // namespace Kelvo
