/*
 * Runs queries against the active scene's physics world and translates its raw hits into
 * components. Each query rejects a direction too short to normalise, calls Prepared to push moved
 * transforms, asks the world, and passes the answers through a check that drops those without a
 * living Collider. Queries with several results gather them in a stack array of QueryBufferSize
 * entries, which bounds how many a single call can return.
 */
#include "engine/world/physics/Physics.h"

#include <array>
#include <utility>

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

// Turns the default maxDistance of Infinity into a finite 10000; shorter distances such as 50 pass
// unchanged.
float Clamp(float distance) { return distance > kLongestQuery ? kLongestQuery : distance; }

// Gives nothing for a hit that carries no user pointer, or whose component is no longer alive, so
// a PhysicsHit made here has a collider. Its rigidbody may still be empty.
std::optional<PhysicsHit> ToHit(const RaycastHit& hit) {
    if (!hit.user) return std::nullopt;
    Collider* collider = Collider::FromUser(hit.user);
    if (!collider->IsAlive()) return std::nullopt;
    return PhysicsHit{Ref<Collider>(collider), collider->attachedRigidbody(), hit.point, hit.normal, hit.distance};
}

// Syncing comes before the world is handed out; otherwise a query would test colliders at the
// poses they had at the last sync.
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
    // Normalising a zero vector would divide by zero, so such a direction counts as no hit.
    // Because it is normalised, its length does not scale the reach: direction (0, 0, 5) with
    // maxDistance 3 searches 3 units, not 15.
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
    // Only the first count entries were filled by the world; the result may be shorter still, as
    // ToHit can drop some.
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

int Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                           std::span<PhysicsHit> buffer, uint32_t layerMask, QueryTriggers triggers) {
    if (glm::length(direction) < 1e-5f || buffer.empty()) return 0;
    // Hits go into a full-size local array first rather than straight into the caller's buffer, so
    // that sorting happens before any are cut off. With distances 5, 2, 5 and room for two, the
    // caller gets 2 and then the 5 the world reported first.
    std::array<RaycastHit, QueryBufferSize> found;
    const int count = Prepared()->SphereCastAll(origin, radius, glm::normalize(direction), Clamp(maxDistance), found,
                                                layerMask, triggers);
    // An insertion sort keeps equal distances in the world's order and needs no buffer.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && found[static_cast<size_t>(j)].distance < found[static_cast<size_t>(j - 1)].distance;
             --j)
            std::swap(found[static_cast<size_t>(j)], found[static_cast<size_t>(j - 1)]);
    int filled = 0;
    // Filled advances only for hits that ToHit accepts, so a dropped one takes no slot and the
    // next nearest moves up.
    for (int i = 0; i < count && static_cast<size_t>(filled) < buffer.size(); ++i)
        if (auto hit = ToHit(found[static_cast<size_t>(i)])) buffer[static_cast<size_t>(filled++)] = std::move(*hit);
    return filled;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                  QueryTriggers triggers) {
    // The world is kept for the whole call, because the handles it returns have to be resolved to
    // components by that same world.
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
