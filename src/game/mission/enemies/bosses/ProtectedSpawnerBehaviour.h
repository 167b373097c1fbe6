#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Kelvo {

class BubbleBossProgressReporter;
class HealthBasedProgressReporter;
class KelvoPool;
class ProtectionBubble;
class RoarAnimationSupport;
class WayPointPath;
class ZombieSpawner;

/// How many kills break the protected spawner's bubble, and how long it then stays open to harm.
class ProtectedSpawnerSetup : public BehaviourSetup {
public:
    static void Describe(Engine::Type<ProtectedSpawnerSetup>& type) {
        type.Name("Kelvo::ProtectedSpawnerSetup")
            .Base<BehaviourSetup>()
            .Field("breakBubbleKills", &ProtectedSpawnerSetup::breakBubbleKills)
            .Field("vulnerableDuration", &ProtectedSpawnerSetup::vulnerableDuration);
    }
    int32_t breakBubbleKills = 10;
    float vulnerableDuration = 10;
};

/// Where a protected spawner walks, from its spawn point; without waypoints it wanders near the route.
class ProtectedSpawnerSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<ProtectedSpawnerSpawnData>& type) {
        type.Name("Kelvo::ProtectedSpawnerSpawnData")
            .Base<IZombieBehaviourSpawnData>()
            .Field("bossWaypoints", &ProtectedSpawnerSpawnData::bossWaypoints);
    }
    Engine::Ref<WayPointPath> bossWaypoints;
};

/// The bubble template the protected spawner hides in, pooled with the mission.
class ProtectedSpawnerBehaviourResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<ProtectedSpawnerBehaviourResources>& type) {
        type.Name("Kelvo::ProtectedSpawnerBehaviourResources")
            .Base<ZombieBehaviourResources>()
            .Field("protectiveBubble", &ProtectedSpawnerBehaviourResources::m_ProtectiveBubble);
    }
    std::vector<Engine::AssetReference> CollectAssets() const override { return {m_ProtectiveBubble}; }
    std::vector<Tarnwick::Core::ObjectPoolingRequest> GetPoolingRequests() const override;
    /// None when the pool has no bubble to give now.
    Engine::Ref<ProtectionBubble> RentBubble(KelvoPool& pool) const;
    void ReturnBubble(KelvoPool& pool, const Engine::Ref<ProtectionBubble>& bubble) const;

private:
    Engine::AssetReference m_ProtectiveBubble;
};

/// A boss that hides in a bubble while the others fight: every enemy killed brings the bubble nearer to
/// bursting, and then the boss stands still and eats, open to harm for a while, until the bubble comes back.
/// Protected, it wanders, faces what the enemies attack and roars now and then. It never attacks.
class ProtectedSpawnerBehaviour
    : public ZombieBehaviourWithSpawnDataOf<ProtectedSpawnerSetup, ProtectedSpawnerSpawnData> {
public:
    enum class MovementType : int32_t { Waypoints = 0, AroundSearchCenter = 1 };

    static constexpr float kInvulnerableDelay = 0.5f;
    static constexpr float kRetargetInterval = 0.3f;
    static constexpr float kNavMeshSearch = 10;
    static constexpr float kTargetReached = 2;
    static constexpr float kFacingAngle = 5;
    static constexpr float kTurnSpeed = 80;

    static void Describe(Engine::Type<ProtectedSpawnerBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner);
    ~ProtectedSpawnerBehaviour() override;

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;
    bool standsStillOnPurpose() const override { return true; }

    bool isWaypointsMovement() const { return m_MovementType == MovementType::Waypoints; }
    int32_t killsLeft() const { return m_KillsLeft; }
    const Engine::Ref<ProtectionBubble>& protectionBubble() const { return m_ProtectionBubble; }
    const Engine::Ref<BubbleBossProgressReporter>& bubbleProgressReporter() const { return m_BubbleProgressReporter; }
    const Engine::Ref<HealthBasedProgressReporter>& healthProgressReporter() const { return m_HealthProgressReporter; }

private:
    void OnZombieKilled(const Engine::Ref<Zombie>& killed);
    bool TryRentBubble();
    void GiveBubbleBack();
    void SetNextRoarTime();
    Engine::Vector3 SearchCenter() const;
    std::optional<Engine::Vector3> PickTarget(Engine::Vector3 searchCenter);
    void ToInvulnerable();
    void ToMoveAround();
    void ToRoar();
    void ToVulnerable();
    Engine::Task<> Invulnerable();
    Engine::Task<> MoveAround();
    Engine::Task<> Roar();
    Engine::Task<> Vulnerable();
    Engine::Task<> FaceAttackTarget();

    Engine::Ref<ProtectedSpawnerBehaviourResources> m_Resources;
    MovementType m_MovementType = MovementType::Waypoints;
    float m_WanderRadius = 4;
    float m_BubbleFadeDuration = 1;
    Engine::Vector2 m_RoarTimeRangeInterval{5, 30};
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<RoarAnimationSupport> m_RoarAnimation;
    Engine::Ref<HealthBasedProgressReporter> m_HealthProgressReporter;
    Engine::Ref<BubbleBossProgressReporter> m_BubbleProgressReporter;
    Engine::Ref<ProtectionBubble> m_ProtectionBubble;
    Engine::Ref<KelvoPool> m_BubblePool;
    float m_BubbleRadius = 1;
    int32_t m_KillsLeft = 0;
    int32_t m_BubbleDropKillsNeeded = 0;
    float m_RoarTime = 0;
    int32_t m_CurrentWaypointIndex = -1;
    bool m_IsActive = false;
};

inline void Describe(Engine::EnumType<ProtectedSpawnerBehaviour::MovementType>& type) {
    KELVO_ENUM_VALUES(type, ProtectedSpawnerBehaviour::MovementType, Waypoints, AroundSearchCenter);
}

}  // namespace Kelvo
