#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

// The step that lets the power-fight screen open on itself whatever the account went through before, for the kill
// run's rounds and the monkey's accounts, which play one after another on one account:
//   powerfight seen   reads the rules, closes a waiting result and the missed-submissions notice, as their
//                     dialogs would when the screen opens them
namespace Kelvo::Alliances {

namespace {

using Engine::DriveFailure;

void Seen() {
    const auto powerFight = Engine::DriveSteps::FromLoadedScenes<AlliancePowerFightManager>();
    const auto unlocks = Engine::DriveSteps::FromLoadedScenes<GameModesUnlockManager>();
    if (!powerFight || !unlocks || !unlocks->data()) throw DriveFailure("powerfight seen: no power fight");
    unlocks->data()->powerFightInfoShown(true);
    const auto& data = powerFight->data();
    if (data->hasResult()) data->ProcessResult(false);
    if (data->showMissedSubmit()) data->SetShown();
}

void PowerFightStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.words.size() == 1 && step.Word(0).text == "seen") return Seen();
    throw DriveFailure("powerfight takes seen");
}

const Engine::DriveStepRegistration g_Step{"powerfight", "powerfight seen", PowerFightStep};

}  // namespace

}  // namespace Kelvo::Alliances
