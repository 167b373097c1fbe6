#pragma once
#include "game/mission/enemies/spawning/ObservedAliens.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"

namespace Kelvo {

/// A wave point that keeps a fight going for a stretch of time: it cycles through its waves, sending the next
/// once the living enemies of the last one are worn down, until its activity time is over.
class SpawnPointContinuous : public SpawnPoint {
public:
    static void Describe(Engine::Type<SpawnPointContinuous>& type);

    /// Seconds from the start after which no further wave begins.
    float durationOfActivity = 15;
    /// Added to the first wave's own delay.
    float delayBeforeFirstWave = 0;
    /// The share of the wave's summed full health its living enemies may keep before the next wave comes.
    float groupRespawnThreshold = 0.3f;

protected:
    Engine::Task<> SpawningAsync(Engine::Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation) override;
    void OnDestroy() override;

private:
    /// Places the wave's units; the summed full health of those that came.
    Engine::Task<float> PlaceWave(Engine::Ref<ZombieSpawner> spawner, WaveConfig* wave,
                                  Engine::CancellationToken cancellation, bool* stopped);
    bool activityOver() const { return Now() - m_ActivityStartTime > durationOfActivity; }

    float m_ActivityStartTime = 0;
    ObservedAliens m_ObservedAliens{nullptr};
};

}  // namespace Kelvo
