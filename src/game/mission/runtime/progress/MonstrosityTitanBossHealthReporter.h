#pragma once
#include <algorithm>

#include "game/mission/runtime/progress/TitanBossHealthReporter.h"

namespace Kelvo {

class TitanBehaviourMonstrosity;

/// A titan that grows enraged from the damage the party deals it.
class MonstrosityTitanBossHealthReporter : public TitanBossHealthReporter {
public:
    static void Describe(Engine::Type<MonstrosityTitanBossHealthReporter>& type) {
        type.Name("Kelvo::MonstrosityTitanBossHealthReporter").Base<TitanBossHealthReporter>();
    }
    MonstrosityTitanBossHealthReporter() = default;
    MonstrosityTitanBossHealthReporter(Engine::Ref<TitanDamage> titan, Engine::Ref<TitanBehaviourMonstrosity> behaviour)
        : TitanBossHealthReporter(std::move(titan)), m_Behaviour(std::move(behaviour)) {}

    /// 1 without the behaviour.
    float maxRageValue() const;
    float actualRageValue() const;
    /// How long the rage bar waits before it follows a change.
    float monstrosityDuration() const;
    float rageProgress() const { return std::clamp(actualRageValue() / SafeDivisor(maxRageValue()), 0.0f, 1.0f); }
    bool isEnraged() const;

private:
    Engine::Weak<TitanBehaviourMonstrosity> m_Behaviour;
};

}  // namespace Kelvo
