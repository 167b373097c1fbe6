#include <algorithm>
#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/events/progress/EventProgressOverlay.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"

// The scenario steps of the live events:
//   events progress     the pop-up of the first running event slides in as points would bring it, without scoring
//   events reach        an operator's grant of the points that the first running solo event with a tier left to
//                       claim lacks for that tier; the game sees them at its next player-data load
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

constexpr const char* kUsage = "events progress | events reach";

/// The grant of what the first running solo event lacks for its lowest unclaimed tier.
void ReachTier(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    auto events = DriveSteps::FromLoadedScenes<RegularEvents::EventsManager>();
    if (!events || !events->data()) throw DriveFailure("events reach: the game has no events");
    for (const auto& event : events->data()->GetEvents(RegularEvents::State::Active)) {
        const auto* definition = event->definitionData();
        const auto tier = definition && definition->solo ? event->tierToShow() : nullptr;
        if (!tier || tier->isClaimed()) continue;
        const int32_t missing = std::max(1, tier->eventPoints - event->eventPoints());
        std::string error;
        const auto grant = Engine::Scenario::Parse(
            "server give events regularEvents." + event->eventId() + ".p " + std::to_string(missing), error);
        const auto* server = DriveSteps::Find("server");
        if (!grant || !server) throw DriveFailure("events reach: the server takes no grant");
        auto given = grant->steps.front();
        given.line = step.line;
        return server->run(session, given);
    }
    throw DriveFailure("events reach: no running solo event has a tier left to claim");
}

void EventsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "reach") return ReachTier(session, step);
    if (step.Word(0).text != "progress") throw DriveFailure(std::string("events takes: ") + kUsage);
    auto overlay = DriveSteps::FromLoadedScenes<EventProgressOverlay>();
    auto events = DriveSteps::FromLoadedScenes<RegularEvents::EventsManager>();
    if (!overlay || !events || !events->data()) throw DriveFailure("events progress: the menu has no events");
    const auto running = events->data()->GetEvents(RegularEvents::State::Active);
    if (running.empty()) throw DriveFailure("events progress: no event is running");
    overlay->ShowOverlay(running.front()->eventId());
}

const Engine::DriveStepRegistration g_Step{"events", kUsage, EventsStep};

}  // namespace

}  // namespace Kelvo
