#include <fmt/format.h>

#include <chrono>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/notifications/PhoneNotifications.h"

// The scenario steps that play the phone's notification permission:
//   notifications allowed | notifications off     the system's permission, as the player left it before
//   notifications settings allow|refuse           what the player does on the app's settings page when it opens
//   notifications are allowed|off                 the permission reads so
//   notifications scheduled COUNT                 the phone holds that many scheduled notifications
//   notifications tap ID                          the notification's time comes, and the player opens it
//   notifications pushed SCREEN                   the player opens a notification the server pushed for SCREEN
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

Engine::Ref<PhoneNotifications> Notifications() {
    auto bound = Engine::Container::project().ResolveAllOf<PhoneNotifications>();
    if (bound.empty()) throw DriveFailure("notifications: the phone has no notification service");
    return bound.front();
}

bool Allowed(const std::string& word) {
    if (word == "allowed" || word == "allow") return true;
    if (word == "off" || word == "refuse") return false;
    throw DriveFailure(fmt::format("notifications: \"{}\" is neither allowed nor off", word));
}

void NotificationsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "settings") {
        Notifications()->SetAllowedInSettings(Allowed(step.Word(1).text));
    } else if (what == "scheduled") {
        const auto& scheduled = Notifications()->scheduled();
        const std::string count = step.Word(1).text;
        if (std::to_string(scheduled.size()) != count) {
            std::string list;
            for (const auto& notification : scheduled) {
                const auto screen = notification.userData.find("screen");
                list += fmt::format(
                    "\n  {} at {} s, screen \"{}\"", notification.id,
                    std::chrono::duration_cast<std::chrono::seconds>(notification.time.time_since_epoch()).count(),
                    screen == notification.userData.end() ? "" : screen->second);
            }
            throw DriveFailure(fmt::format("notifications: {} scheduled, not {}:{}", scheduled.size(), count, list));
        }
    } else if (what == "tap") {
        const int32_t id = std::stoi(step.Word(1).text);
        if (!Notifications()->ShowNow(id) || !Notifications()->Open(id))
            throw DriveFailure(fmt::format("notifications: no notification {} could be opened", id));
    } else if (what == "pushed") {
        Notifications()->OpenPushed(step.Word(1).text);
    } else if (what == "are") {
        const bool expected = Allowed(step.Word(1).text);
        if (Notifications()->NotificationsEnabled() != expected)
            throw DriveFailure(fmt::format("notifications: they are {}", expected ? "off" : "allowed"));
    } else {
        Notifications()->SetAllowed(Allowed(what));
    }
}

const Engine::DriveStepRegistration g_Step{
    "notifications",
    "notifications allowed|off | notifications settings allow|refuse | notifications are allowed|off | "
    "notifications scheduled COUNT | notifications tap ID | notifications pushed SCREEN",
    NotificationsStep};

}  // namespace

}  // namespace Kelvo::Local
