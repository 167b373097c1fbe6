/*
 * Treats the system's settings page as the permission prompt: it opens that page through an intent
 * and then asks the platform again whether notifications are enabled.
 */
#include "framework/server/notifications/AndroidUTNotificationService.h"

#include "engine/tasks/Wait.h"

namespace Tarnwick::Core::Notifications {

KELVO_REGISTER(AndroidUTNotificationService);

Engine::Task<bool> AndroidUTNotificationService::RequestPermissionAsync() {
    if (!HasPermission()) GoToSettings();
    // The answer is read after this wait, so a permission granted later shows only in
    // HasPermission.
    co_await Engine::Wait::Seconds(0.1);
    co_return HasPermission();
}

void AndroidUTNotificationService::GoToSettings() {
    constexpr int32_t kNewTask = 268435456;
    AndroidIntent intent;
    intent.action = "android.settings.APPLICATION_DETAILS_SETTINGS";
    intent.uri = "package:" + platform().packageName();
    intent.categories.push_back("android.intent.category.DEFAULT");
    intent.flags = kNewTask;
    platform().StartActivity(intent);
}

}  // namespace Tarnwick::Core::Notifications
