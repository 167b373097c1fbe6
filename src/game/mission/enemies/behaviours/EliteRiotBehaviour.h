#pragma once
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Kelvo {

/// The riot enemy that walks behind a shield and is open only at the head while it faces the shooter.
// TODO(enemies): the riot enemies' walk, shield and attacks.
class EliteRiotBehaviour : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<EliteRiotBehaviour>& type) {
        type.Name("Kelvo::EliteRiotBehaviour").Base<ZombieBehaviour>();
    }
};

/// The riot boss, shielded like the riot enemy.
// TODO(enemies): the riot boss's walk, shield, reflection and attacks.
class EliteRiotBossBehaviour : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<EliteRiotBossBehaviour>& type) {
        type.Name("Kelvo::EliteRiotBossBehaviour").Base<ZombieBehaviour>();
    }
};

}  // namespace Kelvo
