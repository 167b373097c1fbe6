#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

// The step that lets the abyssal zone's screen open on itself whatever the device showed before, for the kill run's
// rounds, which play one after another on one account:
//   abyssal seen   the device has explained the abyssal zone already, as its first visit does
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void AbyssalStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.words.size() != 1 || step.Word(0).text != "seen") throw DriveFailure("abyssal takes seen");
    const auto unlocks = Engine::DriveSteps::FromLoadedScenes<GameModesUnlockManager>();
    if (!unlocks || !unlocks->data()) throw DriveFailure("abyssal seen: no record of the modes' notices");
    unlocks->data()->abyssalInfoShown(true);
}

const Engine::DriveStepRegistration g_Step{"abyssal", "abyssal seen", AbyssalStep};

}  // namespace

}  // namespace Kelvo
