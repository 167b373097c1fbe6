#include "game/mission/enemies/ZombieSpawner.h"

#include "game/mission/targeting/AlienTargeting.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSpawner);

ZombieSpawner::ZombieSpawner() = default;

ZombieSpawner::~ZombieSpawner() = default;

void ZombieSpawner::Add(Engine::Ref<Zombie> alien) {
    m_GameEntities.push_back(alien);
    m_Aliens.push_back(std::move(alien));
}

void ZombieSpawner::Awake() { m_AlienTargeting = Engine::New<AlienTargeting>(Engine::Ref<ZombieSpawner>(this)); }

void ZombieSpawner::Start() {
    // The enemies placed under the spawner in a scene count as spawned.
    for (auto& alien : GetComponentsInChildren<Zombie>(false)) Add(alien);
}

}  // namespace Kelvo
