#pragma once
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

/// An arena boss's fight: its own progress, the damage dealt to it, the time left and how many bosses fell.
// TODO(arena): read the boss and the arena spawn provider once they exist; until then there is no boss.
class ArenaBossProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<ArenaBossProgressReporter>& type) {
        type.Name("Kelvo::ArenaBossProgressReporter").Base<MissionProgressReporter>();
    }
    float progress() const override { return 0; }
    int64_t damage() const { return 0; }
    int64_t maxDamage() const { return 0; }
    /// Whole seconds, rounded up, until the boss leaves; never below 0.
    int32_t secondsToEnd() const { return 0; }
    /// The boss's deaths so far, plus one.
    int32_t bossNumber() const { return 1; }
    float timeToWaveStart() const { return 0; }
};

}  // namespace Kelvo
