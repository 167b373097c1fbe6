#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class ArenaBoss;

/// An arena boss's fight: its own progress, the damage dealt to it, the time left and how many bosses fell.
class ArenaBossProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<ArenaBossProgressReporter>& type) {
        type.Name("Kelvo::ArenaBossProgressReporter").Base<MissionProgressReporter>();
    }
    ArenaBossProgressReporter() = default;
    explicit ArenaBossProgressReporter(Engine::Ref<ArenaBoss> boss) : m_Boss(std::move(boss)) {}

    float progress() const override;
    int64_t damage() const;
    int64_t maxDamage() const;
    /// Whole seconds, rounded up, until the boss leaves; never below 0.
    int32_t secondsToEnd() const;
    /// The boss's deaths so far, plus one.
    int32_t bossNumber() const;
    float timeToWaveStart() const;

private:
    Engine::Ref<ArenaBoss> m_Boss;
};

}  // namespace Kelvo
