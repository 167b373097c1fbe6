#pragma once
#include <deque>

#include "game/mission/enemies/spawning/ObservedAliens.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"

namespace Kelvo {

/// A wave point that places its one wave and then, for a stretch of time, replaces each of its enemies that dies
/// by a new one of the same kind, so that the group regenerates.
class SpawnPointRegenerative : public SpawnPoint {
public:
    static void Describe(Engine::Type<SpawnPointRegenerative>& type);

    /// Seconds after the wave's delay during which the dead are replaced.
    float durationOfActivity = 15;

protected:
    Engine::Task<> SpawningAsync(Engine::Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation) override;
    void OnDestroy() override;

private:
    Engine::Task<Engine::Ref<Zombie>> ReserveQuotaAndSpawnAlien(Engine::Ref<ZombieSpawner> spawner, SingleSpawn unit,
                                                                WaveConfig* wave,
                                                                Engine::CancellationToken cancellation);
    Engine::Task<> Regenerate(Engine::Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation,
                              float activityStart);

    ObservedAliens m_ObservedAliens{
        [this](const Engine::Ref<Zombie>& zombie) { m_AliensToRegenerate.push_back(zombie->zombieType()); }};
    std::deque<Engine::Ref<ZombieType>> m_AliensToRegenerate;
    int32_t m_ActiveQuota = 0;
};

}  // namespace Kelvo
