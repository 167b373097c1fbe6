#pragma once
#include <vector>

#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

class AlienTargeting;
class DamageExplosion;
class ParticlesSystem;
class PooledParticle;

/// Stabs from an unseen ally: the hero pushes the air, and one enemy after another takes the ability's damage
/// from behind, a flash of steel showing on each. A quick series picks among the enemies in view, skipping those
/// already doomed; a slow one (more than 3 s in all) picks any enemy of the field.
class BackstabAbility : public DamageAbility {
public:
    static void Describe(Engine::Type<BackstabAbility>& type) {
        type.Name("Kelvo::BackstabAbility").Base<DamageAbility>();
    }
    /// A series that lasts longer than this picks its victims one at a time from the whole field.
    static constexpr float kQuickSeriesSeconds = 3;

    BackstabAbility() { m_Category = AbilityCategory::Support; }
    AbilityCategory category() const override { return AbilityCategory::Support; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

    /// One stab at a random enemy of the field; false when there is none.
    bool BackStab();
    /// One stab; false when none was made.
    virtual bool BackStab(const Engine::Ref<IGameEntity>& target);

    int backStabAmount() const { return m_BackStabAmount; }
    float backStabDelay() const { return m_BackStabDelay; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    ElementType element() const;

    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ParticlesSystem> m_ParticleSystem;
    Engine::Ref<PooledParticle> m_Particle;
    Engine::Ref<BackstabSetup> m_AbilitySetup;
    int m_BackStabAmount = 0;
    float m_BackStabDelay = 0;

private:
    /// An enemy picked for a series, with the life it was in: one that died, or came back as another enemy,
    /// meanwhile is passed over.
    struct Victim {
        Engine::Ref<IGameEntity> entity;
        Engine::Ref<DestroyableObject> body;
        uint32_t life = 0;
        bool Gone() const;
    };
    Engine::Task<> StartExecution(Engine::Routine hands);
};

/// Each stab is a blast at the victim instead, hurting the enemies around it and never the player's side.
class ExplosiveBackstabAbility : public BackstabAbility {
public:
    static void Describe(Engine::Type<ExplosiveBackstabAbility>& type) {
        type.Name("Kelvo::ExplosiveBackstabAbility").Base<BackstabAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    bool BackStab(const Engine::Ref<IGameEntity>& target) override;
    const Engine::Ref<DamageExplosion>& explosion() const { return m_Explosion; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ExplodeSound;
};

}  // namespace Kelvo
