#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class Hero;
class IMission;
class PlayerController;
class WeaponController;

/// Builds the leader's first-person weapon for a mission from its definition's template: under the game camera,
/// with the model, the hero's fire values and the controller started, the weapon lowered until it is drawn.
class PlayerWeaponLoader {
public:
    /// None when the leader has no weapon to build; a missing template fails the task.
    static Engine::Task<Engine::Ref<WeaponController>> Load(Engine::Ref<PlayerController> player,
                                                            Engine::Ref<IMission> mission, Engine::Ref<Hero> hero);
};

}  // namespace Kelvo
