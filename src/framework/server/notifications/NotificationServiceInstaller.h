/*
 * Declares the installer that puts a notification service into the container. Both platform
 * services are registered as fields by Describe, while InstallBindings picks the one to bind.
 */
#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"
#include "framework/server/notifications/AndroidUTNotificationService.h"
#include "framework/server/notifications/IosUTNotificationService.h"

namespace Tarnwick::Core::Notifications {

/// Binds the notification service of the platform the game runs on, which is its Android build.
class NotificationServiceInstaller : public Engine::Component, public IInstaller {
public:
    static void Describe(Engine::Type<NotificationServiceInstaller>& type) {
        type.Name("Tarnwick::Core::Notifications::NotificationServiceInstaller")
            .Base<Engine::Component>()
            .Interface<IInstaller>()
            .Field("androidNotificationService", &NotificationServiceInstaller::androidNotificationService)
            .Field("iosNotificationService", &NotificationServiceInstaller::iosNotificationService);
    }
    void InstallBindings(Engine::Container& container) override;

    // Empty until InstallBindings runs, which assigns it from the Android field before binding. It
    // is not registered in Describe, because its value is derived from another field.
    Engine::Ref<NotificationServices::UTNotificationService> service;
    Engine::Ref<AndroidUTNotificationService> androidNotificationService;
    Engine::Ref<NotificationServices::IosUTNotificationService> iosNotificationService;
};

}  // namespace Tarnwick::Core::Notifications
