#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Kelvo {

/// The health of a body in a mission. Each hit passes through its damage modifiers, in ascending priority, before
/// it lands.
// TODO(mission): damage over time, future damage, death effects and invulnerability of the combat bodies.
class DestroyableObject : public Engine::Component {
public:
    using DamageModifier = std::function<DamageInfo(DamageInfo)>;

    static void Describe(Engine::Type<DestroyableObject>& type) {
        type.Name("Kelvo::DestroyableObject").Base<Engine::Component>().Field("maxHP", &DestroyableObject::m_MaxHP);
    }

    float maxHP() const { return m_MaxHP; }
    void maxHP(float value) { m_MaxHP = value; }
    float health() const { return m_Health; }
    bool isAlive() const { return m_Alive; }

    /// Inserted before the first modifier of an equal or higher priority.
    void AddDamageModifier(int priority, DamageModifier modifier);
    void DoDamage(DamageInfo info);
    /// Health to maximum × ratio; alive again, with no hit pending.
    void Refill(float ratio);
    /// An immortal body takes no further damage.
    bool isImmortal() const { return m_Immortal; }
    void isImmortal(bool immortal) { m_Immortal = immortal; }
    /// False from `Invalidate` until the next refill: homing projectiles stop following the body.
    bool isValid() const { return m_Valid; }
    void Invalidate() { m_Valid = false; }
    void RemoveAllDamageOverTimes() {}
    void RemoveAllFutureDamage() {}

    Engine::Event<const DamageInfo&> Damaged;
    Engine::Event<> Dead;

private:
    void Awake() override { m_Health = m_MaxHP; }

    struct Modifier {
        int priority;
        DamageModifier modify;
    };
    std::vector<Modifier> m_Modifiers;
    float m_MaxHP = 100;
    float m_Health = 100;
    bool m_Alive = true;
    bool m_Immortal = false;
    bool m_Valid = true;
};

/// A body of a mission that can be hit.
class IGameEntity {
public:
    virtual ~IGameEntity() = default;
    virtual Engine::Ref<DestroyableObject> destroyableObject() const = 0;
};

}  // namespace Kelvo
