#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/social/notifications/NotificationManager.h"

// The scenario step that reads whether the game would tell the player of a moment, which needs both the phone's
// permission and the player's switch of the kind:
//   notify full-energy on|off
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void NotifyStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "full-energy") throw DriveFailure("notify takes: notify full-energy on|off");
    const std::string& state = step.Word(1).text;
    if (state != "on" && state != "off") throw DriveFailure("notify: \"" + state + "\" is neither on nor off");
    auto manager = Engine::DriveSteps::FromLoadedScenes<NotificationManager>();
    if (!manager) throw DriveFailure("notify: no scene holds the notification manager");
    const bool on = manager->IsNotificationEnabled(NotificationType::FullEnergy);
    if (on != (state == "on"))
        throw DriveFailure(std::string("notify: the full-energy notification is ") + (on ? "on" : "off"));
}

const Engine::DriveStepRegistration g_Step{"notify", "notify full-energy on|off", NotifyStep};

}  // namespace

}  // namespace Kelvo
