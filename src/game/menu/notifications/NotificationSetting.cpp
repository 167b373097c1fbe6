/*
 * Builds the rows of the notification settings and passes each row's switch through to the
 * manager. A row holds the manager weakly: once it is gone, the row reads off and a write is
 * dropped.
 */
#include "game/menu/notifications/NotificationSetting.h"

#include "game/menu/notifications/NotificationManager.h"

namespace Kelvo {

namespace {

// The pack expands inside the braces from left to right, so the order of the kinds named in
// CreateAll is the order of the rows.
template <class... Kinds>
std::vector<Engine::Ref<NotificationSetting>> MakeSettings() {
    return {Engine::New<Kinds>()...};
}

}  // namespace

std::vector<Engine::Ref<NotificationSetting>> NotificationSetting::CreateAll(
    const Engine::Ref<NotificationManager>& manager) {
    auto settings =
        MakeSettings<AnnouncementsNotificationSetting, EventsNotificationSetting, FreeCratesOrGoldNotificationSetting,
                     RaidsCompletedNotificationSetting, FullEnergyNotificationSetting,
                     FullSkillPointsNotificationSetting, LoginRewardNotificationSetting, MidnightNotificationSetting,
                     FreeSpinNotificationSetting, PowerFightNotificationSetting, AlienGiftNotificationSetting,
                     TitanNotificationSetting>();
    // The rows are made without arguments, so until this link is set they read off.
    for (const auto& setting : settings) setting->m_NotificationManager = manager;
    return settings;
}

bool NotificationSetting::enabled() const {
    const auto manager = m_NotificationManager.Lock();
    return manager && manager->IsNotificationEnabled(id());
}

void NotificationSetting::enabled(bool value) {
    if (const auto manager = m_NotificationManager.Lock()) manager->SetNotificationEnabled(id(), value);
}

}  // namespace Kelvo
