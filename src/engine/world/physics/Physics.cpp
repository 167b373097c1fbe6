#include "engine/world/physics/Physics.h"

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/SceneWorlds.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/PhysicsRouting.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/physics/Rigidbody.h"

namespace Engine {

namespace {

// Far enough for any street, short enough for the physics to keep its precision.
constexpr float kLongestQuery = 10000;

float Clamp(float distance) { return distance > kLongestQuery ? kLongestQuery : distance; }

std::optional<PhysicsHit> ToHit(const RaycastHit& hit) {
    if (!hit.user) return std::nullopt;
    Collider* collider = Collider::FromUser(hit.user);
    if (!collider->IsAlive()) return std::nullopt;
    return PhysicsHit{Ref<Collider>(collider), collider->attachedRigidbody(), hit.point, hit.normal, hit.distance};
}

Ref<PhysicsWorld> Prepared() {
    Physics::SyncTransforms();
    return Physics::world();
}

}  // namespace

Ref<PhysicsWorld> Physics::world() { return SceneWorlds::PhysicsOf(SceneManager::active()); }

void Physics::SyncTransforms() {
    PhysicsRouting::SyncAll();
    RagdollComponent::FollowAll();
}

std::optional<PhysicsHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
    if (glm::length(direction) < 1e-5f) return std::nullopt;
    auto hit = Prepared()->Raycast(origin, glm::normalize(direction), Clamp(maxDistance), layerMask, triggers);
    return hit ? ToHit(*hit) : std::nullopt;
}

std::vector<PhysicsHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
    std::vector<PhysicsHit> hits;
    if (glm::length(direction) < 1e-5f) return hits;
    std::array<RaycastHit, QueryBufferSize> buffer;
    int count =
        Prepared()->RaycastAll(origin, glm::normalize(direction), Clamp(maxDistance), buffer, layerMask, triggers);
    for (int i = 0; i < count; ++i)
        if (auto hit = ToHit(buffer[static_cast<size_t>(i)])) hits.push_back(std::move(*hit));
    return hits;
}

std::optional<PhysicsHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    if (glm::length(direction) < 1e-5f) return std::nullopt;
    auto hit =
        Prepared()->SphereCast(origin, radius, glm::normalize(direction), Clamp(maxDistance), layerMask, triggers);
    return hit ? ToHit(*hit) : std::nullopt;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                  QueryTriggers triggers) {
    Ref<PhysicsWorld> physics = Prepared();
    std::array<ColliderHandle, QueryBufferSize> buffer;
    int count = physics->OverlapSphere(center, radius, buffer, layerMask, triggers);
    std::vector<Ref<Collider>> found;
    for (int i = 0; i < count; ++i)
        if (void* user = physics->GetUser(buffer[static_cast<size_t>(i)]))
            if (Collider* collider = Collider::FromUser(user); collider->IsAlive()) found.emplace_back(collider);
    return found;
}

}  // namespace Engine
