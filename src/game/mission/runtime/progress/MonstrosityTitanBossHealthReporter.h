#pragma once
#include <algorithm>

#include "game/mission/runtime/progress/TitanBossHealthReporter.h"

namespace Kelvo {

/// A titan that grows enraged from the damage the party deals it.
// TODO(titans): the monstrosity behaviour's rage once it exists; until then the titan never rages.
class MonstrosityTitanBossHealthReporter : public TitanBossHealthReporter {
public:
    static void Describe(Engine::Type<MonstrosityTitanBossHealthReporter>& type) {
        type.Name("Kelvo::MonstrosityTitanBossHealthReporter").Base<TitanBossHealthReporter>();
    }
    float maxRageValue() const { return 1; }
    float actualRageValue() const { return 0; }
    float monstrosityDuration() const { return 0; }
    float rageProgress() const { return std::clamp(actualRageValue() / SafeDivisor(maxRageValue()), 0.0f, 1.0f); }
    bool isEnraged() const { return false; }
};

}  // namespace Kelvo
