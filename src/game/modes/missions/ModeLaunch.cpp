/*
 * Carries a launch from the server request to its outcome. `Send` waits for the reply and turns it
 * into a yes or no, which fits the `created` argument of `Finish`; that either hands the mission
 * to the manager or publishes the failure.
 */
#include "game/modes/missions/ModeLaunch.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/actions/DatabaseResultObject.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/events/MissionLoadingEvents.h"

namespace Kelvo::ModeLaunch {

Engine::Task<bool> Send(Engine::Ref<Tarnwick::Core::ServerModule> server,
                        Engine::Ref<Tarnwick::Core::ServerAction> action, std::string what) {
    const auto request = co_await server->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // The result object only serves the log and may be null, which is logged as "none"; the
    // returned answer comes from the request alone.
    const auto result = action->dataBaseResultObject();
    Engine::Log::Info("{} finished with result {}", what,
                      result ? Tarnwick::Core::DatabaseResultName(result->id) : std::string("none"));
    co_return request->isSuccess();
}

void Finish(MissionManager* missions, Tarnwick::Core::EventAggregator& events, Engine::Ref<IMission> mission,
            bool created) {
    if (created) {
        if (missions) missions->StartMission(mission);
        return;
    }
    auto failed = Engine::New<MissionLoadingFailedEvent>();
    failed->mission = std::move(mission);
    events.Publish(failed);
}

}  // namespace Kelvo::ModeLaunch
