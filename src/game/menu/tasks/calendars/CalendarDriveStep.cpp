#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "game/menu/hub/StartUpGuiManager.h"

// The scenario step that decides whether the menu's start-up shows the login calendar with a day to claim, from
// the next menu on, as the device's settings keep it (a returning player's start leaves it to the tasks screen):
//   calendar start-up shows        calendar start-up held
namespace Kelvo {

namespace {

void CalendarStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(1).text;
    if (step.Word(0).text != "start-up" || (what != "shows" && what != "held"))
        throw Engine::DriveFailure("calendar takes start-up shows or start-up held");
    const auto persistence = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::PersistenceModule>();
    if (!persistence) throw Engine::DriveFailure("calendar: the game keeps no device records");
    StartUpGuiManager::HoldCalendar(*persistence, what == "held");
}

const Engine::DriveStepRegistration g_Step{"calendar", "calendar start-up shows|held", CalendarStep};

}  // namespace

}  // namespace Kelvo
