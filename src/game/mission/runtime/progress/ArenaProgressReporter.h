#pragma once
#include <algorithm>

#include "engine/core/Ref.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class SpawnProviderArena;
class ZombieSpawner;

/// The waves of an arena: the bar fills over each block of five waves.
class ArenaProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<ArenaProgressReporter>& type) {
        type.Name("Kelvo::ArenaProgressReporter").Base<MissionProgressReporter>();
    }
    static constexpr int32_t WAVES_PER_CHECKPOINT = 5;

    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_Spawner = std::move(spawner); }

    int32_t currentWaveNumber() const;
    float timeToWaveStart() const;
    /// 0 while the next wave is still waiting to start.
    int32_t activeWaveNumber() const { return timeToWaveStart() > 0 ? 0 : currentWaveNumber(); }
    int32_t leftCheckpointNumber() const { return currentWaveIndex() / WAVES_PER_CHECKPOINT * WAVES_PER_CHECKPOINT; }
    float progress() const override {
        return std::clamp(static_cast<float>(currentWaveNumber() - leftCheckpointNumber()) / WAVES_PER_CHECKPOINT, 0.0f,
                          1.0f);
    }
    /// Starts the next wave without its wait.
    void SkipWaveWaitingTime();

private:
    int32_t currentWaveIndex() const;
    /// The copy of the arena provider the running mission plays; none outside an arena.
    Engine::Ref<SpawnProviderArena> provider() const;

    Engine::Ref<ZombieSpawner> m_Spawner;
};

}  // namespace Kelvo
