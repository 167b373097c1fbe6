#include "game/mission/enemies/DestroyableObject.h"

#include <algorithm>

namespace Kelvo {

KELVO_REGISTER(DestroyableObject);

void DestroyableObject::AddDamageModifier(int priority, DamageModifier modifier) {
    auto at = std::find_if(m_Modifiers.begin(), m_Modifiers.end(),
                           [priority](const Modifier& kept) { return kept.priority >= priority; });
    m_Modifiers.insert(at, Modifier{priority, std::move(modifier)});
}

void DestroyableObject::DoDamage(DamageInfo info) {
    if (!m_Alive || m_Immortal) return;
    // A modifier may add or remove modifiers while it runs.
    const auto modifiers = m_Modifiers;
    for (const auto& modifier : modifiers) info = modifier.modify(std::move(info));
    m_Health = std::max(0.0f, m_Health - info.damageAmount);
    Damaged.Raise(info);
    if (m_Health > 0) return;
    m_Alive = false;
    Dead.Raise();
}

void DestroyableObject::Refill(float ratio) {
    m_Health = m_MaxHP * ratio;
    m_Alive = true;
    m_Valid = true;
    RemoveAllFutureDamage();
}

}  // namespace Kelvo
