#pragma once
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Engine {
class SceneTrailRenderer;
}

namespace Kelvo {

class ParticlesSystem;
class PooledParticle;
class WayPointPath;
class ZombieSounds;

/// How fast the shadow boss warps, and what share of its health it loses between two forced warps.
struct ShadowBossBehaviourSetup {
    float warpSpeed = 20;
    float warpHealthLossPercent = 10;

    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Field("warpSpeed", &T::warpSpeed).Field("warpHealthLossPercent", &T::warpHealthLossPercent);
    }
};

/// The waypoints the shadow boss warps between.
class ShadowBossSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<ShadowBossSpawnData>& type);
    const Engine::Ref<WayPointPath>& bossWaypoints() const { return m_BossWaypoints; }
    void bossWaypoints(Engine::Ref<WayPointPath> path) { m_BossWaypoints = std::move(path); }

private:
    Engine::Ref<WayPointPath> m_BossWaypoints;
};

/// The aura the shadow boss wears.
class ShadowBossBehaviourResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<ShadowBossBehaviourResources>& type);
    const Engine::Ref<PooledParticle>& particlePrefab() const { return m_ParticlePrefab; }

private:
    Engine::Ref<PooledParticle> m_ParticlePrefab;
};

/// The levitating, half-invisible boss. A shot shows it; each time it has lost a share of its health, and
/// whenever it would walk elsewhere, it warps with a trail to another of its waypoints and fades again.
class ShadowBossBehaviour : public BehaviourBase,
                            public ShadowBossBehaviourSetup,
                            public ISpawnSettableZombieBehaviour {
public:
    static void Describe(Engine::Type<ShadowBossBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles) {
        m_ParticlesSystem = std::move(particles.value);
    }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;
    void Update() override;
    void OnDamaged(const DamageInfo& damage) override;
    void Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;

    bool isVisible() const { return m_Visible; }
    float nextHpTeleportation() const { return m_NextHpTeleportation; }
    int currentWaypointIndex() const { return m_CurrentWaypointIndex; }
    /// Another waypoint with the navigation mesh near it, or the boss's own place after 10 tries.
    Engine::Vector3 GetRandomWaypointPosition();
    int warps() const { return m_Warps; }
    /// The unit way to the destination in the boss's own frame, as the warp motion takes it: forward, right.
    static Engine::Vector2 WarpDirection(const Engine::Transform& boss, Engine::Vector3 destination);

    static constexpr const char* kTeleport = "TeleportToRandomPosition";

protected:
    Engine::Task<> NavigationRoutine() override;

private:
    Engine::Task<> TeleportToRandomPosition();
    void SwitchToTeleport();
    void BecomeVisible();
    void BecomeHalfInvisible();

    Engine::Ref<ShadowBossBehaviourResources> m_Resources;
    Engine::Ref<ShadowBossSpawnData> m_SpawnData;
    Engine::Ref<ZombieSounds> m_ZombieSounds;
    Engine::Ref<Engine::SceneTrailRenderer> m_Trail;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PooledParticle> m_Aura;
    int m_CurrentWaypointIndex = 0;
    float m_NextHpTeleportation = 0;
    bool m_Visible = false;
    int m_Warps = 0;
};

}  // namespace Kelvo
