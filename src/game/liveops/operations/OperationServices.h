#pragma once
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameRewardParsing;
class ObjectiveFactory;
class OperationPacksManager;
class ServerTime;

/// What the packs and their operations need of the game: the reward parser, the objective kinds bound to the
/// packs' manager, the sheets and the server's clock.
struct OperationServices {
    Engine::Ref<GameRewardParsing> parsing;
    Engine::Ref<ObjectiveFactory> objectives;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Engine::Ref<ServerTime> serverTime;
    Engine::Weak<OperationPacksManager> manager;
};

}  // namespace Kelvo
