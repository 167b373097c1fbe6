#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyablePart.h"

namespace Kelvo {

class DestroyableObject;

/// A region of an enemy that wears out on its own: a share of the enemy's maximum health as its own small pool,
/// booked from the hits that land on it. Once it is spent, or while the parts guarding it stand, hits on it do
/// nothing. The part is the hit area itself.
class EnemyDestroyableBodyPart : public DestroyablePart {
public:
    static void Describe(Engine::Type<EnemyDestroyableBodyPart>& type);

    virtual float health() const { return m_Health; }
    virtual void health(float value) { m_Health = value; }
    /// Joins the enemy's destroyable object as its hit area.
    void Init(const Engine::Ref<DestroyableObject>& enemyDestroyable) override;
    /// A full pool again.
    virtual void Refill();
    /// Books the hit on the part's own pool.
    virtual void DoLocalDamage(DamageInfo damage);
    /// Makes the hit harmless while the part is spent or guarded; otherwise books it, the enemy still taking all.
    void ModifyDamage(DamageInfo& damage);

    /// The part has health left and no guard stands.
    bool shootable() const override;
    float maxHealth() const;
    /// The part itself: the hit area of the enemy.
    Engine::Ref<DestroyablePart> part() { return Engine::Ref<DestroyablePart>(this); }
    const std::vector<Engine::Ref<EnemyDestroyableBodyPart>>& killFirstParts() const { return m_KillFirstParts; }
    const std::string& partNameLocalizationId() const { return m_PartNameLocalizationId; }

    /// The part and what it booked.
    Engine::Event<const Engine::Ref<EnemyDestroyableBodyPart>&, float> PartDamaged;
    Engine::Event<const Engine::Ref<EnemyDestroyableBodyPart>&> PartDestroyed;

protected:
    Engine::Ref<DestroyableObject> enemyDestroyable() const { return m_EnemyDestroyable.Lock(); }
    /// Books the amount; true when this took the pool from above 0 to 0.
    bool Book(float amount);

private:
    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> m_KillFirstParts;
    float m_HealthRatio = 1;
    float m_Health = 0;
    std::string m_PartNameLocalizationId;
    Engine::Weak<DestroyableObject> m_EnemyDestroyable;
};

/// Routes every hit on an enemy to the body part at the hit before the enemy's health drops, and refills the
/// parts with it.
class ZombieDestroyableBodyPartManager : public Engine::Component {
public:
    static constexpr int kModifierPriority = 201;
    /// Squared distance under which a hit counts as on a part.
    static constexpr float kPartReachSquared = 0.75f;

    static void Describe(Engine::Type<ZombieDestroyableBodyPartManager>& type);

    /// Collects the parts under the enemy, its current skin's included, for a new life.
    void Preset(const Engine::Ref<class Ragdoll>& ragdoll);
    const std::vector<Engine::Ref<EnemyDestroyableBodyPart>>& destroyableBodyParts() const { return m_BodyParts; }
    const std::vector<Engine::Ref<EnemyDestroyableBodyPart>>& bodyParts() const { return m_BodyParts; }
    /// The live part whose middle is nearest the hit, within reach; ties keep the earlier part.
    Engine::Ref<EnemyDestroyableBodyPart> GetNearestPart(Engine::Vector3 hitPosition,
                                                         float searchRange = kPartReachSquared) const;
    DamageInfo ModifyDamage(DamageInfo damage);

private:
    void OnDestroy() override;
    Engine::Ref<DestroyableObject> destroyable() const;
    void Subscribe(bool subscribe);
    void OnBecameActive();
    void OnRefilled();

    Engine::Ref<DestroyableObject> m_DestroyableObject;
    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> m_BodyParts;
    Engine::Weak<DestroyableObject> m_Subscribed;
};

}  // namespace Kelvo
