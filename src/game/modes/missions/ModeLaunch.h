#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {
class EventAggregator;
class ServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class IMission;
class MissionManager;

/// The steps every mode's launch shares once its content is on the device: the server opens the game, then the
/// mission starts, or the launch is called off.
namespace ModeLaunch {

/// Sends the request and tells whether the server answered it without an error; the log names its result as
/// `what` finished.
Engine::Task<bool> Send(Engine::Ref<Tarnwick::Core::ServerModule> server,
                        Engine::Ref<Tarnwick::Core::ServerAction> action, std::string what);

/// Starts the mission when the server created its game. Otherwise nothing else would close what the launch opened
/// over the menu (the loading screen, the team's showcase), so the failed launch is published for it.
void Finish(MissionManager* missions, Tarnwick::Core::EventAggregator& events, Engine::Ref<IMission> mission,
            bool created);

}  // namespace ModeLaunch

}  // namespace Kelvo
