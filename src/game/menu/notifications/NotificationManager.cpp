/*
 * Schedules the local notifications and keeps the player's switches for them. InitAsync connects
 * the data, the notification service and the events; after that, each loss of focus cancels what
 * was scheduled and builds it anew from the registered schedulers. ReSchedule filters the requests
 * by type, and Schedule sorts and caps them and moves them into the permitted hours before the
 * service gets them. Changes of a switch run through SwitchAsync, which may have to ask for the
 * phone's permission first. The injected collaborators are optional, so their absence turns the
 * matching part off.
 */
#include "game/menu/notifications/NotificationManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/notifications/INotificationService.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/notifications/NotificationSetting.h"
#include "game/menu/notifications/NotificationSetupDenied.h"
#include "game/model/data/core/NotificationsData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/inbox/InboxCommands.h"

namespace Kelvo {

KELVO_REGISTER(NotificationManager);
KELVO_REGISTER(NotificationManager::LocalNotificationSettings);

namespace {

/// After the managers that the masks' readers depend on, as the other feature models.
constexpr int32_t kDataOrder = 100;
constexpr const char* kChannel = "default";
/// The hours in which notifications may appear, on the device's clock.
constexpr double kPlayTimeStart = 7 * 3600.0, kPlayTimeEnd = 23 * 3600.0 + 59 * 60.0 + 59.0;

// Scheduling passes the channel's address, so it is a static that lives on after the call. The
// same channel is the one given to the service at its initialization.
const Tarnwick::Core::Notifications::Channel& DefaultChannel() {
    static const Tarnwick::Core::Notifications::Channel channel(kChannel, "ID_DEFAULT_CHANNEL_NAME",
                                                                "ID_DEFAULT_CHANNEL_DESCRIPTION");
    return channel;
}

}  // namespace

void NotificationManager::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::Notifications::INotificationService>> service,
    Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<OfflineManager>> offlineManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule) {
    m_Service = std::move(service.value);
    m_PlayerManager = std::move(playerManager.value);
    m_PersistenceModule = std::move(persistence.value);
    m_Configurations = std::move(configurations.value);
    m_OfflineManager = std::move(offlineManager.value);
    m_ServerModule = std::move(serverModule.value);
    m_GdprModule = std::move(gdprModule.value);
}

Engine::Task<> NotificationManager::InitAsync() {
    const auto installer = scene() ? scene()->installer() : nullptr;
    // The scene's container creates the data where there is one; without a scene or installer it
    // is made directly.
    m_Data = installer ? installer->GetContainer()->Create<NotificationsData>() : Engine::New<NotificationsData>();
    m_Data->settings = NotificationSetting::CreateAll(Engine::Ref<NotificationManager>(this));
    // Player data may reach ProcessPlayerData from here on, so m_Data and its settings are made
    // before.
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    if (m_PersistenceModule) m_LocalSettings = m_PersistenceModule->Load<LocalNotificationSettings>();
    if (m_Service) m_Service->OnClickedNotification().Add(this, &NotificationManager::OnNotificationClicked);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &NotificationManager::OnPlayerData));
    // Not awaited, so that initialization of the game does not wait for the notification service.
    if (m_Service) StartService().Forget();
    // A scene's manager is not among the services the consent module tells: it waits for the decision itself.
    if (m_GdprModule) TakeConsentWhenGiven().Forget();
    co_await GameManager::InitAsync();
}

Engine::Task<> NotificationManager::TakeConsentWhenGiven() { AcceptConsent(co_await m_GdprModule->WaitForConsent()); }

void NotificationManager::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    if (m_Service && GDPRExtensions::HasGameServices(consent)) StartService().Forget();
}

// The flag keeps a service that was already started from being started again by a later consent.
void NotificationManager::UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    if (m_Service && !m_Initialized && GDPRExtensions::HasGameServices(consent)) StartService().Forget();
}

Engine::Task<> NotificationManager::StartService() {
    using Tarnwick::Core::Notifications::InitializationStatus;
    // Set before the await, so that a consent arriving while the service still initializes finds
    // it already started. It marks the attempt, not its success.
    m_Initialized = true;
    co_await m_Service->InitializeAsync({DefaultChannel()});
    const InitializationStatus status = m_Service->initializationStatus();
    Engine::Log::Info("Notifications service initialization completed with status: {}",
                      Tarnwick::Core::Notifications::InitializationStatusName(status));
    // Without success there is no token to wait for, and ReSchedule checks the same status before
    // it does anything.
    if (status == InitializationStatus::Success) SendDeviceToken().Forget();
}

Engine::Task<> NotificationManager::SendDeviceToken() {
    Engine::Ref<Tarnwick::Core::Notifications::IDeviceToken> token;
    // The token comes once the phone has it; a service that failed since will give none, and the wait ends.
    while (!(token = co_await m_Service->GetDeviceTokenAsync())) {
        if (m_Service->initializationStatus() != Tarnwick::Core::Notifications::InitializationStatus::Success)
            co_return;
        // One second between tries, in real time, so the wait does not become a busy loop.
        co_await Engine::Wait::RealSeconds(1.0);
    }
    Engine::Log::Info("Sending the device token of {}", token->ServiceProviderKey());
    // Without a server module the token goes nowhere and the task simply ends.
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<SetDeviceTokenCommand>(token->Token()));
}

// The action's content is not read; its arrival is the cue to look up the limit again.
void NotificationManager::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    const auto constants = m_Configurations ? m_Configurations->GetConfig<PlayerConstants>("PlayerConstants") : nullptr;
    const auto row = constants ? constants->GetRow(PlayerConstants::Ids::maximumLocalNotifications) : nullptr;
    // Cuts the fraction off, so 5.9 gives 5. Without the constants or the row the earlier limit
    // stays.
    if (row) m_MaximumNormalNotifications = static_cast<int32_t>(std::trunc(row->value()));
}

// Keeps a time within the permitted hours, the first second of 07:00 included. A time before them
// moves forward to 07:00 of the same date: 03:20 becomes 07:00.
Engine::DateTime NotificationManager::DeliveryTime(Engine::DateTime display) {
    const double time = display.TimeOfDay();
    if (time >= kPlayTimeStart && time < kPlayTimeEnd) return display;
    return display.Date().AddSeconds(kPlayTimeStart);
}

// Only losing focus schedules, since the game may be suspended soon after and the notifications
// have to stand by then. Gaining it is just logged.
void NotificationManager::OnApplicationFocus(bool focused) {
    Engine::Log::Info("OnApplicationFocus {}", focused ? "True" : "False");
    if (!focused) ReSchedule();
}

// Every check comes before the cancel, so when the service, the permission or the player data is
// missing, or offline mode is active, the notifications scheduled earlier stay as they are.
void NotificationManager::ReSchedule() {
    using Tarnwick::Core::Notifications::InitializationStatus;
    if (!m_Service || m_Service->initializationStatus() != InitializationStatus::Success) return;
    if (!m_Service->HasPermission() || !m_PlayerManager || !m_PlayerManager->playerDataLoaded()) return;
    if (m_OfflineManager && m_OfflineManager->isActive()) return;
    // Ids start from 1 in each pass, so the earlier set is cleared first rather than mixed with
    // the new one.
    m_Service->CancellAllNotifications();
    std::vector<Engine::Ref<LocalNotification>> requests;
    // LapsedPlayer passes without regard to its switch; the phone's permission was already
    // required above.
    for (auto& request : CollectNotifications())
        if (request->type == NotificationType::LapsedPlayer || IsNotificationEnabled(request->type))
            requests.push_back(std::move(request));
    Schedule(requests);
}

void NotificationManager::Schedule(const std::vector<Engine::Ref<LocalNotification>>& collected) {
    // Read once for both directions: added to get the local time now, and subtracted below to give
    // the service UTC.
    const int utcOffset = Tarnwick::Core::TimeTools::GetUtcOffset();
    const auto localNow =
        Engine::DateTime::FromSeconds(static_cast<double>(Engine::Calendar::gameSeconds() + utcOffset));
    for (const auto& request : collected)
        Engine::Log::Info("Requested notification: {} | {}",
                          Engine::TypeOf<NotificationType>().EnumName(static_cast<int64_t>(request->type)),
                          request->displayTime.SecondsSince(localNow));
    // Earliest first; requests due at the same moment keep the order they were collected in.
    std::vector<size_t> order(collected.size());
    // Indices are sorted instead of the requests, because the index is also needed to settle ties.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const double first = collected[a]->displayTime.totalSeconds(),
                     second = collected[b]->displayTime.totalSeconds();
        // std::sort does not keep equal elements in order by itself, so the lower index goes
        // first.
        return first != second ? first < second : a < b;
    });
    const auto schedule = [&](int32_t id, Engine::DateTime local, std::string title, std::string body,
                              Tarnwick::Core::Notifications::UserData userData) {
        // With an offset of 7200 seconds, 10:00 local becomes 08:00 UTC. The value is rounded to
        // whole milliseconds.
        const auto utc = std::chrono::system_clock::time_point(
            std::chrono::milliseconds(static_cast<int64_t>(std::llround((local.totalSeconds() - utcOffset) * 1000.0))));
        m_Service->ScheduleNotification(id, utc, std::move(title), std::move(body), &DefaultChannel(),
                                        std::move(userData), -1);
    };
    // The id counts everything scheduled, the other counter only the requests that use up the
    // limit.
    int32_t id = 0, ordinary = 0;
    for (const size_t index : order) {
        const auto& request = collected[index];
        // Skips rather than stops, because an important request may still follow. With a limit of
        // 2 and the order A, B, C and an important D, A, B and D get ids 1, 2 and 3, and C is left
        // out.
        if (ordinary >= m_MaximumNormalNotifications && !request->important) continue;
        if (!request->important) ++ordinary;
        // The move into the permitted hours comes after sorting and capping, so requests for 02:00
        // and 05:00 keep their order and both appear at 07:00. A request without a target sends an
        // empty screen.
        schedule(++id, DeliveryTime(request->displayTime), request->headline, request->message,
                 {{"screen", request->screenToOpen ? request->screenToOpen->value() : std::string()},
                  {"data", request->extraData}});
    }
    // The test notification ignores the limit and the permitted hours, and has an id of its own.
    if (m_SendTest)
        schedule(kTestNotificationId, localNow.AddSeconds(30), "Title", "Test ",
                 {{"screen", NavigationStrings::missionScreen}, {"data", ""}});
}

// Undoes the listener added to the service in InitAsync; the subscription to server data was
// handed to disposables() instead.
void NotificationManager::Dispose() {
    GameManager::Dispose();
    if (m_Service) m_Service->OnClickedNotification().Remove(this, &NotificationManager::OnNotificationClicked);
}

// A tap without any data leaves the last value in place. Data without a "screen" entry sets no
// value, which differs from the empty text that Schedule sends for a request without a target.
void NotificationManager::OnNotificationClicked(const std::map<std::string, std::string>& userData) {
    if (userData.empty()) return;
    const auto screen = userData.find("screen");
    const std::optional<std::string> screenData =
        screen == userData.end() ? std::nullopt : std::optional<std::string>(screen->second);
    clickedNotificationScreenData.SetValue(screenData);
    Engine::Log::Info("OnNotificationClicked: {}", screenData.value_or("null"));
}

// A result without player data leaves the present switches untouched.
void NotificationManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result && result->playerData && m_Data) m_Data->Load(result->playerData->notificationSettings);
}

// Held weakly, so registering does not keep a scheduler alive. Entries are not compared, so each
// scheduler registers once, or its requests would be collected twice.
void NotificationManager::RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler) {
    m_Schedulers.push_back(std::move(scheduler));
}

// Takes the chance to drop entries whose scheduler is already gone, besides the one asked for.
void NotificationManager::UnregisterScheduler(const INotificationScheduler* scheduler) {
    std::erase_if(m_Schedulers, [scheduler](const Engine::Weak<INotificationScheduler>& entry) {
        return !entry.get() || entry.get() == scheduler;
    });
}

// Follows the order of registration, which also decides between requests due at the same moment.
// Lock keeps a scheduler alive while it builds its requests, and those that are gone are passed
// over.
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

// If the phone cannot be asked, no prompt appears and the result is false, with the denial
// published all the same. SwitchAsync therefore looks at HasPermission first.
Engine::Task<bool> NotificationManager::RequestPermission() {
    const bool granted = CanRequestPermission() && co_await m_Service->RequestPermissionAsync();
    if (!granted) eventAggregator().Publish(Engine::New<NotificationSetupDenied>());
    co_return granted;
}

// Without permission or data every type counts as disabled, whatever the player has chosen.
bool NotificationManager::IsNotificationEnabled(NotificationType type) const {
    return HasPermission() && m_Data && m_Data->IsNotificationEnabled(type);
}

// Returns before the change is certain, as the phone may be asking the player; SettingsAreChanged
// tells when it is settled.
void NotificationManager::SetNotificationEnabled(NotificationType type, bool enabled) {
    SwitchAsync(type, enabled).Forget();
}

// Switching off never asks for permission, and switching on asks only if it is missing.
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

// The first switch ever turned on enables all types, not just the one pressed; after that each
// switch acts alone. So a first press on Events also turns on FreeSpin, while a later one changes
// Events only.
void NotificationManager::SwitchOn(NotificationType type) {
    if (!m_Data) return;
    if (m_LocalSettings->everEnabledNotifications) {
        m_Data->SetNotificationEnabled(type, true);
        return;
    }
    m_Data->SetAllNotificationsEnabled(true);
    m_LocalSettings->everEnabledNotifications = true;
    // Saved at once, so that the next run remembers it and does not turn all types on again.
    if (m_PersistenceModule) m_PersistenceModule->Save(*m_LocalSettings);
}

const std::vector<Engine::Ref<NotificationSetting>>& NotificationManager::GetNotificationSettings() const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<Engine::Ref<NotificationSetting>> none;
    return m_Data ? m_Data->settings : none;
}

// Without data a reminder counts as not consumed, and ConsumeReminder then has no effect.
bool NotificationManager::WasReminderConsumed(NotificationReminderType reminder) const {
    return m_Data && m_Data->WasReminderConsumed(reminder);
}

void NotificationManager::ConsumeReminder(NotificationReminderType reminder) {
    if (m_Data) m_Data->ConsumeReminder(reminder);
}

}  // namespace Kelvo
