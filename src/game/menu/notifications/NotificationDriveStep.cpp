/*
 * Registers a scenario step that turns its first word into a notification type, asks the loaded
 * NotificationManager whether that type is enabled and compares the answer with the second word.
 * It changes no setting; each mismatch or bad word ends in a DriveFailure with its own message.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/menu/notifications/NotificationManager.h"

// The scenario step that reads whether the game would tell the player of a kind of moment, which needs both the
// phone's permission and the player's switch of the kind:
//   notify full-energy|full-skill-points|raids-completed|events|login-reward|midnight|free-crates-or-gold|
//          announcements|free-spin|power-fight|alien-gift|titans on|off
namespace Kelvo {

namespace {

using Engine::DriveFailure;

// The words are matched exactly, case included. A type missing from this table cannot be named in
// a scenario; LapsedPlayer is one, which the manager schedules without asking its switch.
constexpr std::pair<std::string_view, NotificationType> kNotifyKinds[] = {
    {"full-energy", NotificationType::FullEnergy},
    {"full-skill-points", NotificationType::FullSkillPoints},
    {"raids-completed", NotificationType::RaidsCompleted},
    {"events", NotificationType::Events},
    {"login-reward", NotificationType::DailyTaskLoginReward},
    {"midnight", NotificationType::LocalMidnight},
    {"free-crates-or-gold", NotificationType::FreeCratesOrGold},
    {"announcements", NotificationType::Announcements},
    {"free-spin", NotificationType::FreeSpin},
    {"power-fight", NotificationType::PowerFight},
    {"alien-gift", NotificationType::AlienGift},
    {"titans", NotificationType::Titan},
};

void NotifyStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& kind = step.Word(0).text;
    const auto* found = std::find_if(std::begin(kNotifyKinds), std::end(kNotifyKinds),
                                     [&kind](const auto& entry) { return entry.first == kind; });
    if (found == std::end(kNotifyKinds)) throw DriveFailure("notify: \"" + kind + "\" is no kind of notification");
    const std::string& state = step.Word(1).text;
    // Without this check a misspelt state would count as "off" in the comparison below.
    if (state != "on" && state != "off") throw DriveFailure("notify: \"" + state + "\" is neither on nor off");
    auto manager = Engine::DriveSteps::FromLoadedScenes<NotificationManager>();
    if (!manager) throw DriveFailure("notify: no scene holds the notification manager");
    // False for a missing permission as well as for a switch turned off, so "off" holds in either
    // case.
    const bool on = manager->IsNotificationEnabled(found->second);
    // The message gives the actual state: a step expecting "on" fails with "is off".
    if (on != (state == "on")) throw DriveFailure("notify: the " + kind + " notification is " + (on ? "on" : "off"));
}

// Constructing this constant registers the step, so nothing has to call into this code by name.
const Engine::DriveStepRegistration g_Step{"notify", "notify KIND on|off", NotifyStep};

}  // namespace

}  // namespace Kelvo
