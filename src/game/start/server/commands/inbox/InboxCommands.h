#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

// The commands of the inbox, the notification settings and the rating prompt.
namespace Kelvo {

/// A message's rewards were claimed.
class ClaimMessageCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimMessageCommand>& type) {
        type.Name("Kelvo::ClaimMessageCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimMessageCommand() = default;
    explicit ClaimMessageCommand(const std::string& messageId) { postData["messageId"] = messageId; }
    std::string id() const override { return "claimmessage"; }
};

class ReadMessageCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ReadMessageCommand>& type) {
        type.Name("Kelvo::ReadMessageCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ReadMessageCommand() = default;
    explicit ReadMessageCommand(const std::string& messageId) { postData["messageId"] = messageId; }
    std::string id() const override { return "readmessage"; }
};

/// The whole masks each time: bit n of `notificationsValue` enables notification type n, and bit n of
/// `remindersValue` marks reminder n used up.
class ChangeNotificationSettingsCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ChangeNotificationSettingsCommand>& type) {
        type.Name("Kelvo::ChangeNotificationSettingsCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ChangeNotificationSettingsCommand() = default;
    ChangeNotificationSettingsCommand(int32_t notificationsValue, int32_t remindersValue);
    std::string id() const override { return "changenotificationsettings"; }
};

/// The push service's token for this device; a secret, so it is never logged.
class SetDeviceTokenCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<SetDeviceTokenCommand>& type) {
        type.Name("Kelvo::SetDeviceTokenCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    SetDeviceTokenCommand() = default;
    explicit SetDeviceTokenCommand(const std::string& deviceToken) { postData["token"] = deviceToken; }
    std::string id() const override { return "setdevicetoken"; }
};

class RateUsDialogShownCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<RateUsDialogShownCommand>& type) {
        type.Name("Kelvo::RateUsDialogShownCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "rateusdialogshown"; }
};

}  // namespace Kelvo
