#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

class StunTargetedGrenade;

/// Where a throwing enemy takes its projectiles from: the scene's pool of one template, made when the first
/// thrower of a mission readies itself.
class ThrowerBehaviourResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<ThrowerBehaviourResources>& type);

    /// Has the scene's pool ready for the template.
    void EnsurePool(KelvoPool& pool) const {
        auto projectile = ProjectileTemplate();
        if (projectile && !pool.PoolContainsObject(*projectile)) pool.AddPrefabToPool(projectile, m_PoolName);
    }
    /// Nothing when the pool gives none.
    template <class T>
    Engine::Ref<T> RentProjectile(KelvoPool& pool) const {
        EnsurePool(pool);
        return pool.Rent<T>(m_PoolName);
    }
    /// The player-side grenade that flies to a marked spot, as the grenade-throwing bosses use it.
    Engine::Ref<StunTargetedGrenade> RentTargetedProjectile(KelvoPool& pool) const;
    const Engine::Ref<Engine::GameObject>& projectilePrefab() const { return m_ProjectilePrefab; }

private:
    /// The template's projectile: a thrown projectile, or a grenade.
    Engine::Ref<Engine::Component> ProjectileTemplate() const {
        auto projectile = m_ProjectilePrefab ? m_ProjectilePrefab->GetComponent<IProjectile>() : nullptr;
        return Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(projectile.get()));
    }

    /// A thrown projectile's or a grenade's template.
    Engine::Ref<Engine::GameObject> m_ProjectilePrefab;
    std::string m_PoolName;
};

/// The tuning of a throwing enemy, which the kind's configuration text can override.
struct ThrowBehaviourSetup {
    float projectileHealth = 120;
    float impactDamage = 45;
    float minTimeBetweenThrows = 3;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("projectileHealth", &T::projectileHealth)
            .Field("impactDamage", &T::impactDamage)
            .Field("minTimeBetweenThrows", &T::minTimeBetweenThrows);
    }
};

struct MolotovThrowBehaviourSetup : ThrowBehaviourSetup {
    float fireDamagePerSecond = 12;
    float fireDuration = 4;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        ThrowBehaviourSetup::DescribeSetup(type);
        type.Field("fireDamagePerSecond", &T::fireDamagePerSecond).Field("fireDuration", &T::fireDuration);
    }
};

}  // namespace Kelvo
