#pragma once
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class Scene;

/// What a query hit, as components.
struct PhysicsHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

/// Queries of the active scene's physics world that answer with components. Each first pushes the poses of
/// colliders moved since, so a collider moved this frame is where its transform says.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static std::optional<PhysicsHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::WorldDefault);
    static std::optional<PhysicsHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::WorldDefault) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    /// Nearest first, at most the world's buffer size.
    static std::vector<PhysicsHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::WorldDefault);
    /// Skips colliders the sphere starts in.
    static std::optional<PhysicsHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::WorldDefault);
    /// Every collider the sphere meets, nearest first (equal distances keep the world's order), into the buffer;
    /// gives how many it filled.
    static int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                             std::span<PhysicsHit> buffer, uint32_t layerMask = AllLayers,
                             QueryTriggers triggers = QueryTriggers::WorldDefault);
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = AllLayers,
                                                    QueryTriggers triggers = QueryTriggers::WorldDefault);
    static void SyncTransforms();
    /// The active scene's world.
    static Ref<PhysicsWorld> world();
};

}  // namespace Engine
