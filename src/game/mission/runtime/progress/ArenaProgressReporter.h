#pragma once
#include <algorithm>

#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

/// The waves of an arena: the bar fills over each block of five waves.
// TODO(arena): read the waves from the mode asset's arena spawn provider once it exists; until then no wave runs.
class ArenaProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<ArenaProgressReporter>& type) {
        type.Name("Kelvo::ArenaProgressReporter").Base<MissionProgressReporter>();
    }
    static constexpr int32_t WAVES_PER_CHECKPOINT = 5;

    int32_t currentWaveNumber() const { return 0; }
    float timeToWaveStart() const { return 0; }
    /// 0 while the next wave is still waiting to start.
    int32_t activeWaveNumber() const { return timeToWaveStart() > 0 ? 0 : currentWaveNumber(); }
    int32_t leftCheckpointNumber() const { return currentWaveIndex() / WAVES_PER_CHECKPOINT * WAVES_PER_CHECKPOINT; }
    float progress() const override {
        return std::clamp(static_cast<float>(currentWaveNumber() - leftCheckpointNumber()) / WAVES_PER_CHECKPOINT, 0.0f,
                          1.0f);
    }
    /// Starts the next wave without its wait.
    void SkipWaveWaitingTime() {}

private:
    int32_t currentWaveIndex() const { return 0; }
};

}  // namespace Kelvo
