/*
 * Connects the game's channels, local notifications and push token to the injected platform
 * service. Start-up waits for localization, writes translated channel texts into the matching
 * platform profiles, subscribes to the platform's events and then starts the service. After that,
 * platform events are passed on through the service's own events. A token request made before the
 * device has registered is suspended on a shared completion, which the registration handler
 * completes.
 */
#include "framework/server/notifications/UTNotificationService.h"

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Tarnwick::Core::Notifications {

const char* InitializationStatusName(InitializationStatus status) {
    switch (status) {
        case InitializationStatus::Idle:
            return "Idle";
        case InitializationStatus::Busy:
            return "Busy";
        case InitializationStatus::Success:
            return "Success";
        case InitializationStatus::Failed:
            return "Failed";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "Idle";
}

}  // namespace Tarnwick::Core::Notifications

namespace Tarnwick::Core::Notifications::NotificationServices {

using Engine::Log;

namespace {

// Puts a separator before an id only when text has already been collected, so "a" and "b" give "a,
// b" and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

}  // namespace

void UTNotificationService::Construct(Engine::Ref<LocalizationModule> localization,
                                      Engine::Ref<INotificationPlatform> platform) {
    m_Localization = std::move(localization);
    m_Platform = std::move(platform);
}

Engine::Task<bool> UTNotificationService::InitializeAsync(std::vector<Channel> channels) {
    // Once a start-up has finished, later calls return its outcome without subscribing a second
    // time, which would deliver each event twice. A failed start-up is not tried again.
    if (m_InitializationStatus != InitializationStatus::Idle)
        co_return m_InitializationStatus == InitializationStatus::Success;
    // The channel texts are localized in the next step, so the translations have to be ready
    // first.
    co_await m_Localization->waitForInit.task();
    UpdateNotificationChannels(channels);
    // The handlers are added before Initialize, so an event raised during the platform's start
    // still reaches them.
    m_Platform->notificationClicked.Add(this, &UTNotificationService::OnNotificationClickedInternal);
    m_Platform->notificationsReceived.Add(this, &UTNotificationService::OnNotificationReceivedInternal);
    m_Platform->pushRegistrationIdSent.Add(this, &UTNotificationService::OnDeviceIdReceivedInternal);
    const bool started = m_Platform->Initialize(false, 0, true);
    m_InitializationStatus = started ? InitializationStatus::Success : InitializationStatus::Failed;
    Log::Info("UTNotificationService Init Result {} {}", InitializationStatusName(m_InitializationStatus),
              m_Platform->serviceTypeName());
    co_return started;
}

// Matches channels to profiles by id and writes the translated name and description back.
// Mismatches on either side are only logged, and start-up continues. If two channels share an id,
// the later one's texts remain.
void UTNotificationService::UpdateNotificationChannels(const std::vector<Channel>& channels) {
    auto profiles = m_Platform->profiles();
    std::vector<std::string> missing, extra;
    for (const auto& channel : channels) {
        auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [&](const NotificationProfile& profile) { return profile.id == channel.id(); });
        if (found == profiles.end()) {
            missing.push_back(channel.id());
            continue;
        }
        found->androidChannelName = m_Localization->Localize(channel.name());
        found->androidChannelDescription = m_Localization->Localize(channel.description());
        // The position in the copied list is the index the platform expects, so a match on the
        // third profile is written to index 2.
        m_Platform->SetProfile(static_cast<size_t>(found - profiles.begin()), *found);
    }
    for (const auto& profile : profiles)
        if (std::none_of(channels.begin(), channels.end(),
                         [&](const Channel& channel) { return channel.id() == profile.id; }))
            extra.push_back(profile.id);
    if (!extra.empty())
        Log::Warning(
            "#Notifications# There are some profiles ready-to-use in UTNotification settings, but they are not access "
            "by any channels. Extra profiles: {}",
            Joined(extra));
    if (!missing.empty())
        Log::Error(
            "#Notifications# Initialization of notification channels have failed. Some channels don't have a "
            "corresponding profile in UTNotificationSettings. Missing profiles: {}",
            Joined(missing));
}

void UTNotificationService::ScheduleNotification(int32_t id, std::chrono::system_clock::time_point time,
                                                 std::string title, std::string body, const Channel* channel,
                                                 UserData userData, int32_t badgeNumber) {
    // The delay is measured from the game's clock and is used only in the log; the platform
    // receives the absolute time. A time 90 seconds ahead logs 90, and a past time logs a negative
    // number.
    const double seconds =
        std::chrono::duration<double>(time - std::chrono::system_clock::time_point(
                                                 std::chrono::milliseconds(Engine::Calendar::gameMilliseconds())))
            .count();
    // Logged before title and body are moved from below.
    Log::Info("Scheduling Notification: {} {} {}", title, body, seconds);
    ScheduledNotification notification;
    notification.id = id;
    notification.time = time;
    notification.title = std::move(title);
    notification.text = std::move(body);
    notification.userData = std::move(userData);
    // Without a channel the profile id stays unset, which differs from an empty id.
    if (channel) notification.profileId = channel->id();
    notification.badgeNumber = badgeNumber;
    m_Platform->Schedule(notification);
}

void UTNotificationService::OnNotificationClickedInternal(const UserData& userData) {
    m_OnClickedNotification.Raise(userData);
}

void UTNotificationService::OnNotificationReceivedInternal(const std::vector<UserData>& notifications) {
    for (const auto& userData : notifications) m_OnReceivedNotification.Raise(userData);
}

void UTNotificationService::OnDeviceIdReceivedInternal(const std::string& providerName,
                                                       const std::string& registrationId) {
    // The token is stored before anyone is told, because resumed waiters read this field rather
    // than a value carried by the completion. A later registration replaces it.
    m_LastKnownDeviceToken = Engine::New<BasicDeviceToken>(providerName, registrationId);
    m_OnDeviceTokenReceived.Raise(m_LastKnownDeviceToken);
    // Taking the completion out of the member first leaves no finished completion behind for later
    // callers.
    if (auto waiting = std::exchange(m_GetDeviceTokenTask, std::nullopt)) waiting->TryComplete();
}

Engine::Task<Engine::Ref<IDeviceToken>> UTNotificationService::GetDeviceTokenAsync() {
    if (m_InitializationStatus == InitializationStatus::Idle) {
        Log::Error("#Notifications# You cannot get the device token until you initialize the service");
        co_return Engine::Ref<IDeviceToken>();
    }
    if (m_InitializationStatus == InitializationStatus::Failed) {
        Log::Error("#Notifications# Initialization of this service has failed. Cannot get device token.");
        co_return Engine::Ref<IDeviceToken>();
    }
    co_return co_await WaitForDeviceToken();
}

Engine::Task<Engine::Ref<IDeviceToken>> UTNotificationService::WaitForDeviceToken() {
    if (m_LastKnownDeviceToken) co_return m_LastKnownDeviceToken;
    if (!m_GetDeviceTokenTask) m_GetDeviceTokenTask.emplace();
    // The task is held locally because the registration handler empties the member before it
    // completes the waiters.
    auto waiting = m_GetDeviceTokenTask->task();
    co_await waiting;
    co_return m_LastKnownDeviceToken;
}

}  // namespace Tarnwick::Core::Notifications::NotificationServices
