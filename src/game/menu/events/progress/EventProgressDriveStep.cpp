#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/events/progress/EventProgressOverlay.h"

// The scenario step that brings up an event's progress pop-up without scoring it:
//   events progress     the pop-up of the first running event slides in as points would bring it
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

void EventsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "progress") throw DriveFailure("events takes: events progress");
    auto overlay = DriveSteps::FromLoadedScenes<EventProgressOverlay>();
    auto events = DriveSteps::FromLoadedScenes<RegularEvents::EventsManager>();
    if (!overlay || !events || !events->data()) throw DriveFailure("events progress: the menu has no events");
    const auto running = events->data()->GetEvents(RegularEvents::State::Active);
    if (running.empty()) throw DriveFailure("events progress: no event is running");
    overlay->ShowOverlay(running.front()->eventId());
}

const Engine::DriveStepRegistration g_Step{"events", "events progress", EventsStep};

}  // namespace

}  // namespace Kelvo
