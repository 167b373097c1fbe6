/*
 * Reports an arena's waves by looking the provider up through the spawner at each call, so no
 * provider is held between calls. Without one the values are 0 and skipping does nothing.
 */
#include "game/mission/runtime/progress/ArenaProgressReporter.h"

#include "game/mission/enemies/spawning/SpawnProviderArena.h"

namespace Kelvo {

KELVO_REGISTER(ArenaProgressReporter);

Engine::Ref<SpawnProviderArena> ArenaProgressReporter::provider() const {
    return SpawnProviderArena::Running(m_Spawner);
}

int32_t ArenaProgressReporter::currentWaveNumber() const {
    auto arena = provider();
    return arena ? arena->currentWaveNumber() : 0;
}

// The header rounds this down to a block of five: index 7 puts the left checkpoint at 5.
int32_t ArenaProgressReporter::currentWaveIndex() const {
    auto arena = provider();
    return arena ? arena->currentWaveIndex() : 0;
}

float ArenaProgressReporter::timeToWaveStart() const {
    auto arena = provider();
    return arena ? arena->timeToWaveStart() : 0;
}

void ArenaProgressReporter::SkipWaveWaitingTime() {
    if (auto arena = provider()) arena->SkipWaitingForWave();
}

}  // namespace Kelvo
