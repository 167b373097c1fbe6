/*
 * Reads a titan's rage from its behaviour, which is held weakly, so this reporter does not keep it
 * alive. Each call locks it anew; when it is gone, the fallbacks of 0 and 1 make rageProgress 0.
 */
#include "game/mission/runtime/progress/MonstrosityTitanBossHealthReporter.h"

#include "game/mission/enemies/behaviours/titans/TitanBehaviourMonstrosity.h"

namespace Kelvo {

KELVO_REGISTER(MonstrosityTitanBossHealthReporter);

float MonstrosityTitanBossHealthReporter::maxRageValue() const {
    auto behaviour = m_Behaviour.Lock();
    return behaviour ? behaviour->maxRageValue() : 1.f;
}

float MonstrosityTitanBossHealthReporter::actualRageValue() const {
    auto behaviour = m_Behaviour.Lock();
    return behaviour ? behaviour->actualRageValue() : 0.f;
}

float MonstrosityTitanBossHealthReporter::monstrosityDuration() const {
    return TitanBehaviourMonstrosity::kRageBarCooldown;
}

bool MonstrosityTitanBossHealthReporter::isEnraged() const {
    auto behaviour = m_Behaviour.Lock();
    return behaviour && behaviour->isEnraged();
}

}  // namespace Kelvo
