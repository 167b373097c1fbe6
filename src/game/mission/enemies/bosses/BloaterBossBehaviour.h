#pragma once
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/behaviours/bloater/BloaterBehaviour.h"

namespace Kelvo {

class DestroyableObjectIndicator;
class RoarAnimationSupport;
class ZombieSpawner;

/// A stationary bloater boss's pace: the pause from one healing cycle to the next puddles, and the share of the
/// hits it does not resist.
struct BloaterBossSetup {
    float attackInterval = 0.5f;
    float incomingDamageMod = 0.1f;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("attackInterval", &T::attackInterval).Field("incomingDamageMod", &T::incomingDamageMod);
    }
};

/// Whether the bloater boss stands where it spawned, and where it then lays its healing puddles.
class BloaterBossSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<BloaterBossSpawnData>& type);
    bool isStationary() const { return m_IsStationary; }
    void isStationary(bool value) { m_IsStationary = value; }
    const std::vector<Engine::Ref<Engine::Transform>>& healPlaces() const { return m_HealEffectPlaces; }
    void healPlaces(std::vector<Engine::Ref<Engine::Transform>> places) { m_HealEffectPlaces = std::move(places); }

private:
    bool m_IsStationary = false;
    std::vector<Engine::Ref<Engine::Transform>> m_HealEffectPlaces;
};

/// A bloater that ordinary fire barely hurts: only the blast of a barrel or of another enemy strikes it in full.
/// To show how to beat it, every barrel and kamikaze whose blast would reach it is marked on the HUD. Placed as
/// stationary, it stays put, roars and lays healing puddles at its spawn point's places.
class BloaterBossBehaviour : public BloaterBehaviour, public BloaterBossSetup, public ISpawnSettableZombieBehaviour {
public:
    static constexpr const char* IndicatorPoolName = "bloater-boss-indicators";

    static void Describe(Engine::Type<BloaterBossBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<KelvoPool>> pool, Engine::Optional<Engine::Ref<ZombieSpawner>> spawner);

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) override;
    ~BloaterBossBehaviour() override;

    /// The boss's filter on its hits: a blast from a barrel or an enemy passes, every other hit is cut.
    DamageInfo FilterDamage(DamageInfo hit) const;
    static bool IsHighlightable(const Engine::Ref<IGameEntity>& entity);
    const std::vector<Engine::Ref<IGameEntity>>& highlightableEntities() const { return m_HighlightableEntities; }
    size_t shownIndicators() const { return m_Indicators.size(); }
    int healCycles() const { return m_HealCycles; }
    /// One pass of the indicator routine.
    void UpdateIndicators();

protected:
    Engine::Task<> NavigationRoutine() override;
    void OnZombieDied(const Engine::Ref<IGameEntity>& entity, const DamageInfo& damage) override;

private:
    Engine::Task<> ManagingIndicators();
    Engine::Task<> StandAndHeal();
    void OnEntitySpawned(const Engine::Ref<IGameEntity>& entity);
    void OnEntityKilled(const Engine::Ref<IGameEntity>& entity, const DamageInfo& damage);
    void ShowIndicator(const Engine::Ref<IGameEntity>& entity);
    void HideIndicator(const IGameEntity* entity);
    void HideAllIndicators();
    float ReachOf(const IGameEntity& entity) const;
    void Unsubscribe();
    void RemoveFilter();

    Engine::Ref<DestroyableObjectIndicator> m_IndicatorPrefab;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<KelvoPool> m_KelvoPool;
    Engine::Ref<RoarAnimationSupport> m_RoarAnimationSupport;
    Engine::Ref<BloaterBossSpawnData> m_SpawnData;
    Engine::Routine m_ManagingIndicators;
    std::vector<Engine::Ref<IGameEntity>> m_HighlightableEntities;
    std::unordered_map<const IGameEntity*, Engine::Ref<DestroyableObjectIndicator>> m_Indicators;
    int m_HealCycles = 0;
};

}  // namespace Kelvo
