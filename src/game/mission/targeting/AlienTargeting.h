#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/targeting/TargetingComparer.h"

namespace Engine {
class Transform;
}

namespace Kelvo {

class DestroyableObject;
class IGameEntity;
class Zombie;
class ZombieSpawner;

/// The one targeting service of a mission: whether an enemy can be seen, which entity to shoot next, the enemies
/// in a view cone, random picks and groups of enemies. It keeps nothing between calls but its spawner, whose
/// lists it walks each time.
class AlienTargeting : public Engine::Object {
public:
    using EntityFilter = std::function<bool(const Engine::Ref<IGameEntity>&)>;
    using LowPriority = std::vector<Engine::Ref<DestroyableObject>>;
    using Cluster = TargetCluster;

    static constexpr float kCastRange = 500;
    static constexpr float kSphereRadius = 0.25f;

    explicit AlienTargeting(Engine::Ref<ZombieSpawner> spawner);

    /// The living enemies, the spawner's own list.
    const std::vector<Engine::Ref<Zombie>>& aliens() const;

    /// The first thing along the ray is a destroyable object (not necessarily which one).
    bool EnemyVisible(const Engine::Ray& targetRay, std::optional<Engine::PhysicsHit>& hit) const;
    bool EnemyVisible(const Engine::Ray& targetRay) const;
    /// Seen, and nothing stands more than 1.5 short of the target point.
    bool EnemyVisible(const Engine::Vector3& viewerPosition, const Engine::Vector3& targetPosition) const;
    /// Seen, and what is seen is the target, one of its parts or a shield below it.
    bool EnemyVisible(const Engine::Vector3& viewerPosition, const Engine::Vector3& targetPosition,
                      const Engine::Ref<DestroyableObject>& target) const;
    bool EnemyBehindObstacle(const Engine::Vector3& from, const Engine::Vector3& to) const;

    /// The entity to shoot next in the cone (`angle` is the full cone in degrees), or none.
    Engine::Ref<IGameEntity> GetBestEntityToShoot(const Engine::Vector3& shootPoint,
                                                  const Engine::Vector3& shooterForward, float angle,
                                                  const LowPriority* lowPriorityObjects,
                                                  const TargetingComparer<IGameEntity>* entityComparer,
                                                  const EntityFilter& entityFilter, bool mustBeVisible) const;
    Engine::Ref<IGameEntity> GetNextVisibleEntity(const Engine::Vector3& shootPoint,
                                                  const Engine::Vector3& shooterForward, float angle,
                                                  const LowPriority* lowPriorityObjects,
                                                  const TargetingComparer<IGameEntity>* entityComparer,
                                                  const EntityFilter& entityFilter = {}) const;
    Engine::Ref<IGameEntity> GetNextEntity(const Engine::Vector3& shootPoint, const Engine::Vector3& shooterForward,
                                           float angle, const LowPriority* lowPriorityObjects,
                                           const TargetingComparer<IGameEntity>* entityComparer) const;

    std::vector<Engine::Ref<Zombie>> GetVisibleAliens(const Engine::Transform& location, float angle) const;
    Engine::Ref<Zombie> GetRandomVisibleAlien(const Engine::Transform& location, float angle) const;
    std::vector<Engine::Ref<IGameEntity>> GetTargets(const Engine::Transform& location, float angle) const;
    Engine::Ref<IGameEntity> GetRandomTarget() const;
    Engine::Ref<Zombie> GetRandomAlien() const;

    /// Fills the caller's list with at most `targetsAmount` groups, reusing the clusters it holds.
    void GetTargetGroupsNonAlloc(std::vector<Engine::Ref<TargetCluster>>& result, const Engine::Transform& location,
                                 int targetsAmount, float angle, bool visibleOnly) const;
    std::vector<Engine::Ref<TargetCluster>> GetTargetGroups(const Engine::Transform& location, int targetsAmount,
                                                            float angle, bool visibleOnly) const;
    /// None when fewer than one group is asked for.
    std::optional<std::vector<Engine::Ref<TargetCluster>>> GetTargetGroupsInRange(const Engine::Transform& location,
                                                                                  int targetsAmount,
                                                                                  const Engine::Vector3& searchPosition,
                                                                                  float maxDistance, float angle) const;

    /// The cluster whose centre is nearest the position; ties keep the lower index.
    static int FindNearestCluster(const std::vector<Engine::Ref<TargetCluster>>& allClusters,
                                  const Engine::Vector3& position);
    /// Moves members to their nearest centre, at most 15 passes, then drops the empty clusters.
    static void KMeansClustering(int k, int n, std::vector<Engine::Ref<TargetCluster>>& clusters);

private:
    Engine::Ref<ZombieSpawner> spawner() const;

    Engine::Weak<ZombieSpawner> m_ZombieSpawner;
};

}  // namespace Kelvo
