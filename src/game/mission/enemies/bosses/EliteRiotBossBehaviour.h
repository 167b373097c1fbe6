#pragma once
#include "engine/core/Math.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Engine {
class MeshRenderer;
class SceneParticles;
}  // namespace Engine

namespace Kelvo {

class DestroyableObject;
class EliteRiotAnimator;
class PlayerController;
class WalkTargets;

/// The riot boss's reflection: the share of a shield hit sent back, how long the shield glows and rests, and how
/// often the boss picks a new place to walk to.
struct EliteRiotBossSetup {
    float damageReflectionRate = 0.1f;
    float damageReflectionDuration = 5;
    float restDuration = 5;
    float relocationPeriod = 5;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("damageReflectionRate", &T::damageReflectionRate)
            .Field("damageReflectionDuration", &T::damageReflectionDuration)
            .Field("restDuration", &T::restDuration)
            .Field("relocationPeriod", &T::relocationPeriod);
    }
};

/// Where the riot boss walks: the places its spawn point names.
class EliteRiotBossSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<EliteRiotBossSpawnData>& type);
    const Engine::Ref<WalkTargets>& walkArea() const { return m_WalkArea; }
    void walkArea(Engine::Ref<WalkTargets> area) { m_WalkArea = std::move(area); }

private:
    Engine::Ref<WalkTargets> m_WalkArea;
};

/// The riot boss behind its great shield: it walks from place to place of its area, keeps turning to face the
/// player, and every few seconds stops and makes its shield glow. While it glows the boss cannot be picked as a
/// target and the shield sends a share of every hit back to whoever dealt it.
class EliteRiotBossBehaviour : public BehaviourBase, public EliteRiotBossSetup, public ISpawnSettableZombieBehaviour {
public:
    static void Describe(Engine::Type<EliteRiotBossBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerController>> player) {
        m_PlayerController = std::move(player.value);
    }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;
    void Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) override;

    bool isReflectingDamage() const { return m_IsReflectingDamage; }
    bool isPlayingReflectionEffect() const { return m_IsPlayingReflectionEffect; }
    const Engine::Ref<DestroyableObject>& shield() const { return m_Shield; }
    /// The shield's modifier while it glows: the hit passes unchanged, and a share of it goes back to its source.
    DamageInfo ReflectDamageBack(DamageInfo hit);

protected:
    Engine::Task<> NavigationRoutine() override;

private:
    Engine::Task<> LookingAtPlayer();
    Engine::Task<> ReflectingDamage();
    Engine::Task<> ManagingAnimator();
    Engine::Task<> FadeShield(Engine::Color to, float seconds);
    void SetReflectingDamage(bool on);
    void MakeTargetable(bool targetable) const;
    float effectLifetime() const;
    Engine::Color effectColor() const;
    Engine::Color shieldMaterialColor() const;
    Engine::Ref<EliteRiotAnimator> riotAnimator() const;
    void StopRoutines();

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<EliteRiotBossSpawnData> m_SpawnData;
    Engine::Ref<Engine::SceneParticles> m_ReflectionEffect;
    Engine::Ref<DestroyableObject> m_Shield;
    Engine::Ref<Engine::MeshRenderer> m_ShieldRenderer;
    Engine::Routine m_LookingAtPlayer, m_ReflectingDamage, m_ManagingAnimator;
    Engine::Color m_ShieldColor{1, 1, 1, 1};
    float m_TurnSpeed = 100;
    bool m_IsReflectingDamage = false;
    bool m_IsPlayingReflectionEffect = false;
    int m_PhasesBegun = 0;
    int m_PhasesEnded = 0;
};

}  // namespace Kelvo
