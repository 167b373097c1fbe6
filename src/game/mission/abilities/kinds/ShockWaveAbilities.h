#pragma once
#include <map>
#include <optional>
#include <utility>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Engine {
class Container;
}

namespace Kelvo {

class AlienTargeting;
class DestroyableObject;
class DestroyablePart;
class Map;
class ParticlesSystem;
class PooledParticle;
class ShockWaveSphere;
class ShockWaveSpherePoison;
class ShockWaveSpherePush;
class ShockWaveSphereRadioactive;
class ShockWaveSphereSlowdown;
class ShockWaveSphereStun;
class Zombie;

/// What every shock-wave kind shares: the map whose defended target the wave grows from, the targeting service
/// for auto-play, the sphere copy made when the resources load, and the wait for the hands before it starts.
class ShockWaveParts {
public:
    /// The defended target of the running mission; the ability's own place when there is none.
    static Engine::Vector3 WaveOrigin(const Engine::Ref<Map>& map, const Engine::Component& ability);
    /// One switched-off, injected copy of the template at the ability's place, as its child; none when the
    /// template is missing or lacks the kind's sphere.
    template <class TSphere>
    static Engine::Ref<TSphere> MakeSphere(Engine::Component& ability, const Engine::AssetReference& reference,
                                           const Engine::Ref<Engine::Container>& container);
    /// More than 5 enemies alive.
    static bool EnoughEnemies(const Engine::Ref<AlienTargeting>& targeting);

    Engine::Ref<Map> m_Map;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<Engine::Container> m_DiContainer;
};

/// The plain wave: it hurts each enemy it touches and throws it back.
class ShockWaveAbility : public DamageAbility {
public:
    static void Describe(Engine::Type<ShockWaveAbility>& type) {
        type.Name("Kelvo::ShockWaveAbility").Base<DamageAbility>();
    }
    void Construct(Engine::Ref<Engine::Container> container) { m_Parts.m_DiContainer = std::move(container); }
    AbilityCategory category() const override { return AbilityCategory::Defensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;
    const Engine::Ref<ShockWaveSpherePush>& sphere() const { return m_ShockWaveSphere; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    Engine::Task<> ExpandSphere(Engine::Routine hands);

    ShockWaveParts m_Parts;
    Engine::Ref<ShockWaveSpherePush> m_ShockWaveSphere;
    Engine::AssetReference m_ExpandingSphereReference;
    float m_EffectDistance = 0;
    float m_ExpandDuration = 0;
    float m_PushDistance = 0;
    float m_PushDuration = 0;
};

/// A wave kind of its own setup and sphere: the common start, auto-play rule and sphere copy.
template <class TSetup, class TSphere>
class ShockWaveKind : public AbstractAbilityOf<TSetup> {
public:
    void Construct(Engine::Ref<Engine::Container> container) { m_Parts.m_DiContainer = std::move(container); }
    AbilityCategory category() const override { return AbilityCategory::Defensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override { return ShockWaveParts::EnoughEnemies(m_Parts.m_AlienTargeting); }
    const Engine::Ref<TSphere>& sphere() const { return m_ShockWaveSphere; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    /// Starts the kind's wave at the origin once the hands are ready.
    virtual void StartWave(Engine::Vector3 origin) = 0;

    ShockWaveParts m_Parts;
    Engine::Ref<TSphere> m_ShockWaveSphere;

private:
    Engine::Task<> ExpandSphere(Engine::Routine hands);
};

/// Poison: each touched enemy takes the wave's damage over the setup's time.
class ShockWaveAbilityPoison : public ShockWaveKind<ShockWavePoisonSetup, ShockWaveSpherePoison> {
public:
    static void Describe(Engine::Type<ShockWaveAbilityPoison>& type) {
        type.Name("Kelvo::ShockWaveAbilityPoison").Base<AbstractAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    float damage() const { return m_Damage; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    void StartWave(Engine::Vector3 origin) override;

private:
    float m_Damage = 0;
};

/// Radiation: each touched enemy is marked, and the first hit of the player's side on it while the mark lasts
/// sets off the mark's extra damage.
class ShockWaveAbilityRadioactive : public ShockWaveKind<ShockWaveRadioactiveSetup, ShockWaveSphereRadioactive> {
public:
    static void Describe(Engine::Type<ShockWaveAbilityRadioactive>& type) {
        type.Name("Kelvo::ShockWaveAbilityRadioactive").Base<AbstractAbility>();
    }
    /// When an enemy was marked, its mark particle and the object, kept for unhooking.
    struct Mark {
        float time = 0;
        Engine::Ref<PooledParticle> particle;
        Engine::Ref<DestroyableObject> object;
    };

    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void RadiateEntity(const Engine::Ref<Zombie>& entity, const Engine::Ref<DestroyablePart>& part);
    const std::map<const DestroyableObject*, Mark>& radiatedEntities() const { return m_RadiatedEntities; }
    float cleaningTime() const { return m_CleaningTime; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    void StartWave(Engine::Vector3 origin) override;

private:
    void OnDestroy() override;
    void OnRadiatedEntityHealthChanged(const std::optional<DamageInfo>& hit);
    void OnRadiatedEntityDied(const Engine::Ref<DestroyableObject>& object, const DamageInfo& hit);
    void RemoveRadiatedEntity(const DestroyableObject* object);
    void UnHookDestroyable(DestroyableObject& object);
    void HideMark(const Mark& mark);
    void ClearAll();
    Engine::Task<> FinishingRadiation();

    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PooledParticle> m_DamageParticlePrefab;
    Engine::Ref<PooledParticle> m_MarkParticlePrefab;
    Engine::Routine m_FinishingRadiation;
    float m_ConfigDamage = 0;
    float m_ConfigRadiationDuration = 0;
    float m_CleaningTime = 0;
    std::map<const DestroyableObject*, Mark> m_RadiatedEntities;
};

/// Slowdown: each touched enemy walks slower for a while, marked until it recovers or dies.
class ShockWaveAbilitySlowdown : public ShockWaveKind<ShockWaveSlowdownSetup, ShockWaveSphereSlowdown> {
public:
    static void Describe(Engine::Type<ShockWaveAbilitySlowdown>& type) {
        type.Name("Kelvo::ShockWaveAbilitySlowdown").Base<AbstractAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    float movementSlowdownRate() const { return m_MovementSlowdownRate; }
    float slowdownDuration() const { return m_SlowdownDuration; }
    const Engine::Ref<ParticlesSystem>& particlesSystem() const { return m_ParticlesSystem; }
    const Engine::Ref<PooledParticle>& markParticlePrefab() const { return m_MarkParticlePrefab; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    void StartWave(Engine::Vector3 origin) override;

private:
    float m_WaveMaxDistance = 0;
    float m_ExpandDuration = 0;
    float m_MovementSlowdownRate = 1;
    float m_SlowdownDuration = 0;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PooledParticle> m_MarkParticlePrefab;
};

/// Stun: each touched enemy stands stunned for the level's time.
class ShockWaveAbilityStun : public ShockWaveKind<ShockWaveStunSetup, ShockWaveSphereStun> {
public:
    static void Describe(Engine::Type<ShockWaveAbilityStun>& type) {
        type.Name("Kelvo::ShockWaveAbilityStun").Base<AbstractAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    float stunLength() const { return m_StunLength; }

protected:
    void StartWave(Engine::Vector3 origin) override;

private:
    float m_StunLength = 0;
};

}  // namespace Kelvo
