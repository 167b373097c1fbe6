#pragma once
#include <optional>

#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"

namespace Engine {
class Rigidbody;
}

namespace Kelvo {

class DestroyableObject;
class Limb;
class Ragdoll;
class ZombieSkin;

/// A body part that is a limb of the ragdoll: when its pool runs out the limb flies off and its hit area goes.
class ZombieDestroyableLimb : public EnemyDestroyableBodyPart {
public:
    static void Describe(Engine::Type<ZombieDestroyableLimb>& type);

    void DoLocalDamage(DamageInfo damage) override;
    /// The ragdoll limb the part stands for; none out of range or without a ragdoll.
    Engine::Ref<Limb> limb() const;
    /// The last limb index of the ragdoll, for the authoring tools; -1 without limbs.
    int m_MaxLimbIndex() const;

private:
    Engine::Ref<Ragdoll> m_Ragdoll;
    int m_LimbIndex = -1;
};

/// A destroyable object of its own hung on the enemy, such as a helmet: hits routed to it wear its own health,
/// and when that is gone it falls off the body.
class ZombieDestroyableAttachment : public EnemyDestroyableBodyPart {
public:
    static void Describe(Engine::Type<ZombieDestroyableAttachment>& type);

    float health() const override;
    void health(float /*value*/) override {}
    void Init(const Engine::Ref<DestroyableObject>& enemyDestroyable) override;
    void Refill() override;
    void DoLocalDamage(DamageInfo damage) override;

private:
    void OnDestroy() override;
    Engine::Ref<DestroyableObject> own() const;
    void Subscribe(bool subscribe);
    void OnOwnHealthChanged(const std::optional<DamageInfo>& damage);
    void OnOwnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);

    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Weak<DestroyableObject> m_ParentDestroyable;
    bool m_DetachOnDeath = true;
    bool m_Subscribed = false;
};

/// Shakes armour pieces off a skin as the enemy's armour soaks up hits, one piece for each share of it lost.
class ZombieArmorAttachments : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieArmorAttachments>& type);
    /// Whether a piece comes off at this armour ratio with `attached` of `total` pieces still on.
    static bool ShouldDetach(float armorRatio, int attached, int total);

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSkinInitialized();
    void OnDamageBlocked(const DamageInfo& damage);
    void Unsubscribe();

    Engine::Ref<ZombieSkin> m_ZombieSkin;
    Engine::Weak<class ArmorProtection> m_Armor;
    std::vector<Engine::Ref<Engine::Rigidbody>> m_AttachedAttachments;
};

}  // namespace Kelvo
