#include "game/menu/notifications/NotificationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/server/notifications/INotificationService.h"
#include "game/menu/notifications/NotificationSetting.h"
#include "game/menu/notifications/NotificationSetupDenied.h"
#include "game/model/data/core/NotificationsData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(NotificationManager);
KELVO_REGISTER(NotificationManager::LocalNotificationSettings);

namespace {

/// After the managers that the masks' readers depend on, as the other feature models.
constexpr int32_t kDataOrder = 100;

}  // namespace

void NotificationManager::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::Notifications::INotificationService>> service,
    Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence) {
    m_Service = std::move(service.value);
    m_PlayerManager = std::move(playerManager.value);
    m_PersistenceModule = std::move(persistence.value);
}

Engine::Task<> NotificationManager::InitAsync() {
    const auto installer = scene() ? scene()->installer() : nullptr;
    m_Data = installer ? installer->GetContainer()->Create<NotificationsData>() : Engine::New<NotificationsData>();
    m_Data->settings = NotificationSetting::CreateAll(Engine::Ref<NotificationManager>(this));
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    if (m_PersistenceModule) m_LocalSettings = m_PersistenceModule->Load<LocalNotificationSettings>();
    if (m_Service) m_Service->OnClickedNotification().Add(this, &NotificationManager::OnNotificationClicked);
    co_await GameManager::InitAsync();
}

void NotificationManager::Dispose() {
    GameManager::Dispose();
    if (m_Service) m_Service->OnClickedNotification().Remove(this, &NotificationManager::OnNotificationClicked);
}

void NotificationManager::OnNotificationClicked(const std::map<std::string, std::string>& userData) {
    if (userData.empty()) return;
    const auto screen = userData.find("screen");
    const std::optional<std::string> screenData =
        screen == userData.end() ? std::nullopt : std::optional<std::string>(screen->second);
    clickedNotificationScreenData.SetValue(screenData);
    Engine::Log::Info("OnNotificationClicked: {}", screenData.value_or("null"));
}

void NotificationManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result && result->playerData && m_Data) m_Data->Load(result->playerData->notificationSettings);
}

void NotificationManager::RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler) {
    m_Schedulers.push_back(std::move(scheduler));
}

void NotificationManager::UnregisterScheduler(const INotificationScheduler* scheduler) {
    std::erase_if(m_Schedulers, [scheduler](const Engine::Weak<INotificationScheduler>& entry) {
        return !entry.get() || entry.get() == scheduler;
    });
}

std::vector<Engine::Ref<LocalNotification>> NotificationManager::CollectNotifications() const {
    std::vector<Engine::Ref<LocalNotification>> notifications;
    for (const auto& scheduler : m_Schedulers)
        if (auto source = scheduler.Lock())
            for (auto& notification : source->GetNotificationRequests())
                notifications.push_back(std::move(notification));
    return notifications;
}

bool NotificationManager::HasPermission() const { return m_Service && m_Service->HasPermission(); }

bool NotificationManager::CanRequestPermission() const { return m_Service && m_Service->CanRequestPermission(); }

Engine::Task<bool> NotificationManager::RequestPermission() {
    const bool granted = CanRequestPermission() && co_await m_Service->RequestPermissionAsync();
    if (!granted) eventAggregator().Publish(Engine::New<NotificationSetupDenied>());
    co_return granted;
}

bool NotificationManager::IsNotificationEnabled(NotificationType type) const {
    return HasPermission() && m_Data && m_Data->IsNotificationEnabled(type);
}

void NotificationManager::SetNotificationEnabled(NotificationType type, bool enabled) {
    SwitchAsync(type, enabled).Forget();
}

Engine::Task<> NotificationManager::SwitchAsync(NotificationType type, bool enabled) {
    // A refused permission changes no mask, but the switches still hear of it, to show the state unchanged.
    if (!enabled || HasPermission() || co_await RequestPermission()) {
        if (enabled)
            SwitchOn(type);
        else if (m_Data)
            m_Data->SetNotificationEnabled(type, false);
    }
    SettingsAreChanged.Raise();
}

void NotificationManager::SwitchOn(NotificationType type) {
    if (!m_Data) return;
    if (m_LocalSettings->everEnabledNotifications) {
        m_Data->SetNotificationEnabled(type, true);
        return;
    }
    m_Data->SetAllNotificationsEnabled(true);
    m_LocalSettings->everEnabledNotifications = true;
    if (m_PersistenceModule) m_PersistenceModule->Save(*m_LocalSettings);
}

const std::vector<Engine::Ref<NotificationSetting>>& NotificationManager::GetNotificationSettings() const {
    static const std::vector<Engine::Ref<NotificationSetting>> none;
    return m_Data ? m_Data->settings : none;
}

bool NotificationManager::WasReminderConsumed(NotificationReminderType reminder) const {
    return m_Data && m_Data->WasReminderConsumed(reminder);
}

void NotificationManager::ConsumeReminder(NotificationReminderType reminder) {
    if (m_Data) m_Data->ConsumeReminder(reminder);
}

}  // namespace Kelvo
