/*
 * Puts a pool of armour in front of a DestroyableObject by registering BlockDamage as one of its
 * damage modifiers. DoDamage runs it when the hit is dealt, so a delayed hit uses up armour before
 * it lands. BeginActive on that object clears its modifiers, so Preset has to come after it.
 */
#include "game/mission/enemies/ArmorProtection.h"

#include <algorithm>

#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(ArmorProtection);

void ArmorProtection::Preset(Engine::Ref<DestroyableObject> destroyableObject, float armor) {
    m_MaxArmor = armor;
    m_ActualArmor = armor;
    if (auto previous = m_DestroyableObject.Lock()) previous->Refilled.Remove(this, &ArmorProtection::RefillAll);
    m_DestroyableObject = destroyableObject;
    destroyableObject->Refilled.Add(this, &ArmorProtection::RefillAll);
    // The modifier list can outlive this component, so the lambda holds it weakly and passes hits
    // through unchanged once it is gone.
    Engine::Weak<ArmorProtection> self(this);
    destroyableObject->AddDamageModifier(kModifierPriority, this, [self](DamageInfo hit) {
        auto armour = self.Lock();
        return armour ? armour->BlockDamage(std::move(hit)) : hit;
    });
}

DamageInfo ArmorProtection::BlockDamage(DamageInfo info) {
    const float blocked = std::min(info.damageAmount, m_ActualArmor);
    // Armour 30 against a hit of 50 blocks 30 and lets 20 through; empty armour or a hit of zero
    // returns here without events.
    if (!(blocked > 0)) return info;
    m_ActualArmor -= blocked;
    info.damageAmount -= blocked;
    info.damageAbsorbed += blocked;
    DamageBlocked.Raise(info);
    ArmorChanged.Raise(info);
    return info;
}

void ArmorProtection::Refill() {
    m_ActualArmor = m_MaxArmor;
    ArmorChanged.Raise(std::nullopt);
}

void ArmorProtection::Refill(float percent) {
    m_ActualArmor = std::min(m_ActualArmor + percent / 100 * m_MaxArmor, m_MaxArmor);
    ArmorChanged.Raise(std::nullopt);
}

void ArmorProtection::OnDestroy() {
    if (auto protectedObject = m_DestroyableObject.Lock())
        protectedObject->Refilled.Remove(this, &ArmorProtection::RefillAll);
}

}  // namespace Kelvo
