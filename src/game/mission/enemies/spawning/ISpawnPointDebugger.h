/*
 * Lets an outside watcher follow a spawn point's progress. In SpawnPoint's wave routine the order
 * is the wave's start, its delay, then for each unit the wait for room and the placement.
 */
#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace Kelvo {

class SpawnPointBase;
class Zombie;
struct WaveConfig;

/// Watches what spawn points do: their waves, their waits and every enemy they place.
class ISpawnPointDebugger {
public:
    virtual ~ISpawnPointDebugger() = default;
    virtual void ReportAlienSpawned(const Engine::Ref<SpawnPointBase>& point, const Engine::Ref<Zombie>& zombie) = 0;
    virtual void ReportQuotaWaitStarted(const Engine::Ref<SpawnPointBase>& point, int32_t requiredQuota) = 0;
    virtual void ReportQuotaWaitEnded(const Engine::Ref<SpawnPointBase>& point) = 0;
    // SpawnPoint reports a delay only when there is time left to wait, so a wave without one
    // brings neither this call nor its end.
    virtual void ReportWaveDelayStarted(const Engine::Ref<SpawnPointBase>& point, float totalDelay) = 0;
    virtual void ReportWaveDelayEnded(const Engine::Ref<SpawnPointBase>& point) = 0;
    // Comes before the wave's delay, not after it; SpawnPoint counts the index from zero.
    virtual void ReportWaveStarting(const Engine::Ref<SpawnPointBase>& point, const WaveConfig& wave,
                                    int32_t index) = 0;
};

}  // namespace Kelvo
