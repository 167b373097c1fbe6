#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSpawner);

void ZombieSpawner::Start() {
    // The enemies placed under the spawner in a scene count as spawned.
    for (auto& alien : GetComponentsInChildren<Zombie>(false)) m_Aliens.push_back(alien);
}

}  // namespace Kelvo
