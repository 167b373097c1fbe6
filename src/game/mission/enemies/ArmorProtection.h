#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Kelvo {

class DestroyableObject;

/// A pool of armour in front of an enemy's hit points: while any is left, it takes the damage first. It sees
/// every hit before the element bonus and every later modifier.
class ArmorProtection : public Engine::Component {
public:
    static constexpr int kModifierPriority = 49;

    static void Describe(Engine::Type<ArmorProtection>& type) {
        type.Name("Kelvo::ArmorProtection").Base<Engine::Component>();
    }

    /// Full armour of the given amount, in front of the given object; refilled whenever that object is.
    void Preset(Engine::Ref<DestroyableObject> destroyableObject, float armor);
    /// The damage modifier: takes what it can of the hit.
    DamageInfo BlockDamage(DamageInfo info);
    void Refill();
    /// Adds a percentage of the maximum, up to the maximum.
    void Refill(float percent);

    bool isActive() const { return m_ActualArmor > 0; }
    float ratio() const { return m_MaxArmor != 0 ? m_ActualArmor / m_MaxArmor : 0.0f; }
    float actualArmor() const { return m_ActualArmor; }
    float maxArmor() const { return m_MaxArmor; }

    Engine::Event<const DamageInfo&> DamageBlocked;
    /// The blocked hit, or none after a refill.
    Engine::Event<const std::optional<DamageInfo>&> ArmorChanged;

private:
    void OnDestroy() override;
    void RefillAll() { Refill(); }

    float m_MaxArmor = 0;
    float m_ActualArmor = 0;
    Engine::Weak<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo
