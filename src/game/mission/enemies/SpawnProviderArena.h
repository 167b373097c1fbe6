#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The arena's spawn provider: waves one after another from a start wave.
// TODO(enemies): the arena's waves, their enemies and rewards; until then no wave is ever completed.
class SpawnProviderArena : public Engine::Object {
public:
    static void Describe(Engine::Type<SpawnProviderArena>& type) {
        type.Name("Kelvo::SpawnProviderArena")
            .Field("startWaveIndex", &SpawnProviderArena::startWaveIndex)
            .Field("maxWaves", &SpawnProviderArena::maxWaves);
    }

    int32_t currentWaveIndex = 0;
    int32_t startWaveIndex = 0;
    int32_t maxWaves = 0;
    /// Each wave the player has finished.
    Engine::Event<> waveCompleted;
};

}  // namespace Kelvo
