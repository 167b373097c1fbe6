/*
 * Builds the notification service from the profiles of a settings asset and binds that one object
 * twice, as the platform interface and as its own class.
 */
#include "local/phone/notifications/PhoneNotificationsInstaller.h"

#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DefinitionAssets.h"
#include "local/phone/notifications/NotificationSettings.h"
#include "local/phone/notifications/PhoneNotifications.h"

namespace Kelvo::Local {

KELVO_REGISTER(NotificationSettings);
KELVO_REGISTER(PhoneNotificationsInstaller);

void PhoneNotificationsInstaller::InstallBindings(Engine::Container& container) {
    auto shipped = Engine::DefinitionAssets::Load<NotificationSettings>(settings);
    // Without the asset the installation stops here, before anything is bound.
    if (!shipped) throw std::runtime_error("no notification settings at " + settings);
    std::vector<Tarnwick::Core::Notifications::NotificationProfile> profiles;
    for (const auto& entry : shipped->profiles)
        profiles.push_back({entry.id, entry.androidChannelName, entry.androidChannelDescription});
    // The constructor reads the state file at once, so the schedule is already loaded when the
    // service is bound.
    auto notifications =
        Engine::New<PhoneNotifications>(profiles, Engine::DataFolder::Path() / "phone" / "notifications.json");
    container.BindAs<Tarnwick::Core::Notifications::INotificationPlatform>(notifications);
    container.Bind(notifications);
}

}  // namespace Kelvo::Local
