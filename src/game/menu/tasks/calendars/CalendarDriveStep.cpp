#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/menu/hub/StartUpGuiManager.h"

// The scenario step that decides whether the menu's start-up shows the login calendar with a day to claim, from
// the next menu on (a returning player's start leaves it to the tasks screen):
//   calendar start-up shows        calendar start-up held
namespace Kelvo {

namespace {

void CalendarStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(1).text;
    if (step.Word(0).text != "start-up" || (what != "shows" && what != "held"))
        throw Engine::DriveFailure("calendar takes start-up shows or start-up held");
    StartUpGuiManager::HoldCalendar(what == "held");
}

const Engine::DriveStepRegistration g_Step{"calendar", "calendar start-up shows|held", CalendarStep};

}  // namespace

}  // namespace Kelvo
