#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "framework/core/formatting/TimeTools.h"

namespace Kelvo {

/// What a local notification is about; the phone groups and replaces them by it.
enum class NotificationType : int32_t { FullEnergy = 0, FullSkillPoints = 1, LapsedPlayer = 12, LocalMidnight = 16 };

/// A notification the device shows at a moment on its own clock, and the screen that tapping it opens.
class LocalNotification : public Engine::Object {
public:
    static void Describe(Engine::Type<LocalNotification>& type) { type.Name("Kelvo::LocalNotification"); }
    LocalNotification(NotificationType type, std::string headline, std::string message,
                      Tarnwick::Core::LocalDateTime displayTime, std::string screen, std::string extraData)
        : notificationType(type),
          headline(std::move(headline)),
          message(std::move(message)),
          displayTime(displayTime),
          screen(std::move(screen)),
          extraData(std::move(extraData)) {}

    NotificationType notificationType;
    std::string headline;
    std::string message;
    Tarnwick::Core::LocalDateTime displayTime;
    std::string screen;
    std::string extraData;
    bool important = false;
};

}  // namespace Kelvo
