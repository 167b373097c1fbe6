#pragma once
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/menu/notifications/NavigationStrings.h"
#include "game/menu/notifications/NotificationType.h"

namespace Kelvo {

/// A notification that the device shows at a time of its own clock, without the game running.
class LocalNotification : public Engine::Object {
public:
    static void Describe(Engine::Type<LocalNotification>& type) { type.Name("Kelvo::LocalNotification"); }
    LocalNotification(NotificationType type, std::string headline, std::string message, Engine::DateTime displayTime,
                      Engine::Ref<INavigationString> screenToOpen, std::string extraData)
        : type(type),
          headline(std::move(headline)),
          message(std::move(message)),
          displayTime(displayTime),
          screenToOpen(std::move(screenToOpen)),
          extraData(std::move(extraData)) {}

    NotificationType type;
    std::string headline;
    std::string message;
    /// On the device's local clock.
    Engine::DateTime displayTime;
    /// None: the game opens where it would anyway.
    Engine::Ref<INavigationString> screenToOpen;
    std::string extraData;
    /// Shown even when the player keeps the reminders quiet.
    bool important = false;
};

}  // namespace Kelvo
