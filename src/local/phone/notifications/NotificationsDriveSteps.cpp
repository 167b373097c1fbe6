#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "engine/platform/Device.h"
#include "local/phone/notifications/PhoneNotifications.h"

// The scenario steps that play the phone's notification permission:
//   notifications allowed | notifications off     the system's permission, as the player left it before
//   notifications settings allow|refuse           what the player does on the app's settings page when it opens
//   notifications are allowed|off                 the permission reads so
//   notifications scheduled COUNT                 the phone holds that many scheduled notifications
//   notifications scheduled "TITLE" at HH:MM[:SS] one of them has that title and comes at that time of the phone's day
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

/// Seconds since midnight of the phone's day at which it comes.
double LocalSecondOfDay(std::chrono::system_clock::time_point time) {
    const double seconds = std::chrono::duration<double>(time.time_since_epoch()).count() +
                           Engine::Device::facts().utcOffsetMinutes * 60.0;
    constexpr double kDay = 24 * 3600;
    return std::fmod(std::fmod(seconds, kDay) + kDay, kDay);
}

std::string TimeOfDayText(double secondOfDay) {
    const auto second = static_cast<int64_t>(secondOfDay);
    return fmt::format("{:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60);
}

/// One scheduled notification has `title` and comes within a second of `at` (HH:MM, or HH:MM:SS for what is due a
/// time after an action): the phone's and the server's clocks run apart by a fraction of a second.
void ExpectScheduledAt(const std::string& title, const std::string& at) {
    int hour = -1, minute = -1, second = 0;
    if (std::sscanf(at.c_str(), "%d:%d:%d", &hour, &minute, &second) < 2)
        throw DriveFailure(fmt::format("notifications: \"{}\" is no HH:MM", at));
    const double wanted = hour * 3600.0 + minute * 60.0 + second;
    std::string list;
    for (const auto& notification : Notifications()->scheduled()) {
        const double due = LocalSecondOfDay(notification.time);
        if (notification.title == title && std::abs(due - wanted) <= 1.0) return;
        list += fmt::format("\n  \"{}\" at {}", notification.title, TimeOfDayText(due));
    }
    throw DriveFailure(fmt::format("notifications: none \"{}\" at {} is scheduled:{}", title, at, list));
}

void NotificationsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "settings") {
        Notifications()->SetAllowedInSettings(Allowed(step.Word(1).text));
    } else if (what == "scheduled" && step.words.size() == 4 && step.Word(2).text == "at") {
        ExpectScheduledAt(step.Word(1).text, step.Word(3).text);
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
    "notifications scheduled COUNT | notifications scheduled \"TITLE\" at HH:MM[:SS] | notifications tap ID | "
    "notifications pushed SCREEN",
    NotificationsStep};

}  // namespace

}  // namespace Kelvo::Local
