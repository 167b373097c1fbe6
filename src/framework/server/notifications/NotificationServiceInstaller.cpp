/*
 * Chooses the Android service and binds it to the container as INotificationService, so users
 * depend on the interface alone.
 */
#include "framework/server/notifications/NotificationServiceInstaller.h"

#include "engine/inject/Container.h"

namespace Tarnwick::Core::Notifications {

KELVO_REGISTER(NotificationServiceInstaller);

void NotificationServiceInstaller::InstallBindings(Engine::Container& container) {
    service = androidNotificationService;
    container.BindAs<INotificationService>(service);
}

}  // namespace Tarnwick::Core::Notifications
