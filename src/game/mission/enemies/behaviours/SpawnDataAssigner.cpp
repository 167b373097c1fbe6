#include "game/mission/enemies/behaviours/SpawnDataAssigner.h"

#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

KELVO_REGISTER(SpawnDataAssigner);

void SpawnDataAssigner::Assign(const Engine::Ref<Zombie>& zombie) const {
    auto behaviour = zombie ? zombie->behaviour() : nullptr;
    auto* settable = behaviour ? dynamic_cast<ISpawnSettableZombieBehaviour*>(behaviour.get()) : nullptr;
    if (!settable) return;
    for (const auto& data : spawnPointData) settable->Setup(data);
}

}  // namespace Kelvo
