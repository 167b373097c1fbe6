#pragma once
#include <algorithm>

#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

/// Makes a combatant known to the spawner (a projectile in flight, a barrel), once however often it comes back
/// from its pool, so that targeting sees it.
// TODO(spawn): `ZombieSpawner::SpawnEntity`, which forgets the entity at its death and raises `EntitySpawned`.
inline void RegisterWithSpawner(const Engine::Ref<ZombieSpawner>& spawner, const Engine::Ref<IGameEntity>& entity) {
    if (!spawner || !entity) return;
    const auto& known = spawner->gameEntities();
    if (std::find(known.begin(), known.end(), entity) == known.end()) spawner->AddEntity(entity);
}

}  // namespace Kelvo
