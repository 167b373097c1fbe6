#pragma once
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class MissionSetting;
class PlayerController;

/// Loads the player's stage model for a mission and places it under the player.
// TODO(mission): the stage model and the player's placement on it.
class PlayerStageLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerStageLoader>& type) {
        type.Name("Kelvo::PlayerStageLoader").Base<Engine::Component>();
    }
    virtual Engine::Task<> Load(Engine::Ref<MissionSetting> /*setting*/, Engine::Ref<Engine::Container> /*container*/,
                                Engine::Ref<PlayerController> /*player*/) {
        return Engine::CompletedTask();
    }
};

}  // namespace Kelvo
