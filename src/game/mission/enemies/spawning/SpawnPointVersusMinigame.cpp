#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"

#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

KELVO_REGISTER(VersusSpawnPool);
KELVO_REGISTER(SpawnPointVersusMinigame);

void VersusSpawnPool::Describe(Engine::Type<VersusSpawnPool>& type) {
    type.Name("Kelvo::VersusSpawnPool").Base<Engine::DataAsset>().Field("zombiePool", &VersusSpawnPool::zombiePool);
}

void SpawnPointSingleZombieConfig::Describe(Engine::Type<SpawnPointSingleZombieConfig>& type) {
    type.Name("Kelvo::SpawnPointSingleZombieConfig")
        .Field("versusZombiePool", &SpawnPointSingleZombieConfig::versusZombiePool);
}

void SpawnPointVersusMinigame::Describe(Engine::Type<SpawnPointVersusMinigame>& type) {
    type.Name("Kelvo::SpawnPointVersusMinigame")
        .Base<SpawnPointBase>()
        .Field("config", &SpawnPointVersusMinigame::config);
}

std::vector<Engine::Ref<ZombieType>> SpawnPointVersusMinigame::GetUsedAlienTypes() const {
    return config.versusZombiePool ? config.versusZombiePool->GetUsedAlienTypes()
                                   : std::vector<Engine::Ref<ZombieType>>{};
}

}  // namespace Kelvo
