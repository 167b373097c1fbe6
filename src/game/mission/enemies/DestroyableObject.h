#pragma once
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DamageOverTime.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Engine {
class Collider;
}

namespace Kelvo {

/// The hit points of anything in a mission that can be hit: enemies, heroes, allies, props and deployed
/// abilities. Every hit passes through the damage modifiers in ascending priority; a hit may land later, and a
/// hit known to kill plans the death at once, so nothing else lands until the object is refilled.
class DestroyableObject : public Engine::Component {
public:
    using DamageModifier = std::function<DamageInfo(DamageInfo)>;
    static constexpr float maxOverhealMultiplier = 2.0f;

    static void Describe(Engine::Type<DestroyableObject>& type);

    /// Applies one hit; true when it kills now or will kill when it lands.
    bool DoDamage(DamageInfo info);
    /// The largest finite hit, credited to the given entity; immortality holds.
    void Suicide(Engine::Ref<IGameEntity> damageFrom);
    /// Clears immortality and kills.
    void ForceKill();

    /// Inserted before the first modifier of an equal or higher priority, so of equal ones the last added runs
    /// first.
    void AddDamageModifier(int priority, DamageModifier modifier);
    /// Modifiers compare by their owner and method: give the same `owner` both times.
    void AddDamageModifier(int priority, const void* owner, DamageModifier modifier);
    /// Takes off the first modifier of that priority added with that owner.
    void RemoveDamageModifier(int priority, const void* owner);

    /// Restarts an effect that is running already.
    void AddDamageOverTime(DamageOverTime damage);
    void RemoveDamageOverTime(const DamageOverTime& damage);
    void RemoveAllDamageOverTimes();
    void RemoveAllFutureDamage() { m_FutureDmg.clear(); }
    /// The damage of the hits still waiting to land.
    float GetFutureDamage() const;

    /// Ignored while a death is planned. Without overheal the health stops at `maxHP`.
    void Heal(float howMuch, bool allowOverheal);
    /// The same, without telling anyone.
    void ForceHeal(float howMuch, bool allowOverheal);
    /// Health to `maxHP` × ratio, alive and valid again, waiting hits dropped, hit areas on.
    void Refill(float ratio);
    /// Readies the object for a new life from a pool: no modifiers, effects or non-targeted marks.
    void BeginActive();
    /// Builds the hit areas from the configured parts.
    void Init();
    /// Makes the given parts the hit areas; the enemy skin hands its own over this way.
    void SetParts(std::vector<Engine::Ref<DestroyablePart>> parts);
    void Invalidate() { m_Valid = false; }
    /// A new maximum that keeps the health ratio.
    void ScaleHealthLinearly(float newMaxHp);
    /// Marks that keep it off target lists nest: each false needs its own true.
    void MakeTargetable(bool value);

    float maxHP() const { return m_MaxHP; }
    void maxHP(float value) { m_MaxHP = value; }
    float actualHP() const { return m_ActualHP; }
    float healthRatio() const;
    bool isAlive() const { return m_IsAlive; }
    bool isValid() const { return m_IsAlive && m_Valid; }
    /// Counts the deaths: what keeps an object across a wait keeps this too, and so notices that the object died
    /// meanwhile, and maybe came back from its pool as another enemy.
    uint32_t lifeNumber() const { return m_LifeNumber; }
    bool isImmortal() const { return m_IsImmortal; }
    void isImmortal(bool value) { m_IsImmortal = value; }
    bool havePlannedDeath() const { return m_HavePlannedDeath; }
    bool isTargetable() const { return m_NonTargetedCount == 0; }
    const Engine::Ref<IGameEntity>& owner() const { return m_Owner; }
    int PartsLayer() const { return m_PartsLayer; }
    const Engine::Ref<Engine::Collider>& overridenVulnerableCollider() const { return m_OverridenVulnerableCollider; }
    void overridenVulnerableCollider(Engine::Ref<Engine::Collider> collider) {
        m_OverridenVulnerableCollider = std::move(collider);
    }

    std::span<const Engine::Ref<DestroyablePart>> destroyableParts() const { return m_DestroyableParts; }
    int destroyablePartsCount() const { return static_cast<int>(m_DestroyableParts.size()); }
    bool TryGetDestroyablePart(int index, Engine::Ref<DestroyablePart>& part) const;
    /// The object's middle: the overriding vulnerable collider, the pivot, the first hit area, or its position.
    Engine::Vector3 GetCenterPosition() const;

    Engine::Event<> BecameActive;
    /// The hit that changed the health, or none for a heal.
    Engine::Event<const std::optional<DamageInfo>&> HealthChanged;
    Engine::Event<const Engine::Ref<DestroyableObject>&, const DamageInfo&> Dead;
    Engine::Event<> Refilled;

private:
    struct Modifier {
        int priority;
        const void* owner;
        DamageModifier modify;
    };
    struct RunningDamageOverTime {
        DamageOverTime effect;
        Engine::Routine routine;
    };

    void Awake() override;
    void OnEnable() override { Refill(1); }
    void Update() override { LandDueHits(); }

    void SetHP(float value);
    void KeepForLater(DamageInfo info, float damage);
    void Apply(const DamageInfo& info);
    void LandDueHits();
    void SwitchPartColliders(bool enable) const;
    void StoreRelativeHitPosition(DamageInfo& info) const;
    DamageInfo LargestHit(Engine::Ref<IGameEntity> damageFrom) const;
    Engine::Task<> RunDamageOverTime(DamageOverTime damage);
    void Forget(const DamageOverTime& damage);

    float m_MaxHP = 100;
    float m_ActualHP = 0;
    bool m_IsAlive = false;
    bool m_IsImmortal = false;
    bool m_HavePlannedDeath = false;
    bool m_Valid = true;
    uint32_t m_LifeNumber = 0;
    int m_NonTargetedCount = 0;
    int m_PartsLayer = 30;
    Engine::Ref<IGameEntity> m_Owner;
    std::vector<Modifier> m_DamageModifiers;
    std::vector<RunningDamageOverTime> m_DamageOverTimes;
    std::vector<DamageInfo> m_FutureDmg;
    std::vector<Engine::Ref<DestroyablePart>> m_DestroyableParts;
    std::vector<Engine::Ref<Engine::Collider>> m_Parts;
    Engine::Ref<Engine::Transform> m_PivotPoint;
    Engine::Ref<Engine::Collider> m_OverridenVulnerableCollider;
};

}  // namespace Kelvo
