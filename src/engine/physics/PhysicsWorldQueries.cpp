/*
 * Answers ray, sphere sweep and sphere overlap queries against the Bullet world. Each query first
 * flushes the dirty groups, then hands Bullet a collector: needsCollision screens whole broadphase
 * objects, and addSingleResult resolves a hit to a collider slot and filters again by that slot.
 * Rays and sweeps gather in a HitList that writes straight into the caller's buffer, while
 * overlaps gather slots. The single-hit versions use a buffer of one, which also lets Bullet stop
 * looking beyond the nearest hit.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Bounds the length so that an infinite maxDistance still gives a finite end point; infinity times
// a zero direction component would not be a number.
constexpr float LongestQuery = 1e5f;

/// The hits of one query: either the nearest, or the nearest of each collider up to the buffer's size.
class HitList {
public:
    HitList(std::span<RaycastHit> buffer, bool nearestOnly) : m_Buffer(buffer), m_NearestOnly(nearestOnly) {}

    /// Returns whether the hit was kept.
    bool Offer(const RaycastHit& hit) {
        if (m_NearestOnly) {
            // An equal distance leaves the first hit in place. The callers have already turned an
            // empty buffer away, so element 0 exists.
            if (m_Count == 1 && m_Buffer[0].distance <= hit.distance) return false;
            m_Buffer[0] = hit, m_Count = 1;
            return true;
        }
        // Bullet can report one collider many times, such as once per triangle, so a repeat
        // replaces its own entry, and only when nearer.
        for (int i = 0; i < m_Count; ++i)
            if (m_Buffer[i].collider == hit.collider) {
                if (hit.distance < m_Buffer[i].distance) m_Buffer[i] = hit;
                return true;
            }
        if (m_Count < int(m_Buffer.size())) {
            m_Buffer[m_Count++] = hit;
            return true;
        }
        // The buffer is full, so a new collider takes the farthest one's place if it is nearer.
        // With 3 and 7 held in a buffer of two, a hit at 5 drops the 7 and a hit at 9 is refused.
        auto farthest = std::max_element(m_Buffer.begin(), m_Buffer.end(),
                                         [](const auto& a, const auto& b) { return a.distance < b.distance; });
        if (farthest == m_Buffer.end() || farthest->distance <= hit.distance) return false;
        *farthest = hit;
        return true;
    }
    int Finish() {
        // Bullet reports hits in no order of distance. Only the first m_Count entries are sorted,
        // as the list has not written the rest.
        std::sort(m_Buffer.begin(), m_Buffer.begin() + m_Count,
                  [](const auto& a, const auto& b) { return a.distance < b.distance; });
        return m_Count;
    }

private:
    std::span<RaycastHit> m_Buffer;
    bool m_NearestOnly;
    int m_Count = 0;
};

/// The filter every query shares: the layer mask, triggers, and colliders to skip.
struct QueryFilter {
    const WorldState& state;
    uint32_t mask;
    QueryTriggers triggers;
    std::span<const uint32_t> skipped;

    // Runs before the exact test and sees only the whole object, so a group passes or fails here
    // as one and its parts are told apart later in Counts.
    bool MayEnter(const btBroadphaseProxy* proxy) const {
        return state.QueryMayEnter(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    bool Counts(uint32_t slot) const {
        return state.QueryCounts(slot, mask, triggers) &&
               std::find(skipped.begin(), skipped.end(), slot) == skipped.end();
    }
    RaycastHit MakeHit(uint32_t slot, Vector3 point, Vector3 normal, float distance) const {
        return {state.HandleOf(slot), state.BodyOf(slot), state.colliders[slot].user, point, normal, distance};
    }
};

// Bullet gives a compound's child index in m_triangleIndex, and null where a shape has no parts;
// -1 then stands for no child.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool normalInWorld) {
    return FromBt((normalInWorld ? normal : object->getWorldTransform().getBasis() * normal).normalized());
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& filter, HitList& hits, btVector3 from, btVector3 to, float length)
        : filter(filter), hits(hits), from(from), to(to), length(length) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayEnter(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        const uint32_t slot = filter.state.Resolve(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        // Handing back the unchanged fraction does not shorten the ray, so a filtered collider
        // does not hide what lies behind it.
        if (!filter.Counts(slot)) return m_closestHitFraction;
        const Vector3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorld);
        const float fraction = result.m_hitFraction;
        if (hits.Offer(filter.MakeHit(slot, FromBt(from.lerp(to, fraction)), normal, fraction * length))) {
            m_collisionObject = result.m_collisionObject;
            // Shortens the ray to this hit for the rest of the search. When all hits are wanted
            // the fraction stays at 1, or farther colliders would be cut off.
            if (nearestOnly) m_closestHitFraction = fraction;
        }
        return m_closestHitFraction;
    }
    const QueryFilter& filter;
    HitList& hits;
    btVector3 from, to;
    float length;
    // Must agree with the HitList's own mode; RaycastAll sets both from the buffer's size.
    bool nearestOnly = true;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& filter, HitList& hits, float length)
        : filter(filter), hits(hits), length(length) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayEnter(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        const uint32_t slot = filter.state.Resolve(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        if (!filter.Counts(slot)) return m_closestHitFraction;
        const Vector3 normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorld);
        // Bullet gives m_hitPointLocal in world space despite its name, so it is not transformed.
        // The distance is how far the sphere's centre travelled, not how far away the touched
        // point is.
        if (hits.Offer(filter.MakeHit(slot, FromBt(result.m_hitPointLocal), normal, result.m_hitFraction * length)) &&
            nearestOnly)
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
    const QueryFilter& filter;
    HitList& hits;
    float length;
    bool nearestOnly = true;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe, std::span<uint32_t> found)
        : filter(filter), probe(probe), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayEnter(proxy); }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // The probe may come as either side of the pair, so the other side's object and child
        // index are picked together.
        const bool probeIsA = a->getCollisionObject() == &probe;
        const uint32_t slot = filter.state.Resolve(probeIsA ? b->getCollisionObject() : a->getCollisionObject(),
                                                   probeIsA ? indexB : indexA);
        if (!filter.Counts(slot) || count == int(found.size())) return 0;
        // A collider touching at several points is listed once.
        if (std::find(found.begin(), found.begin() + count, slot) == found.begin() + count) found[count++] = slot;
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject& probe;
    std::span<uint32_t> found;
    int count = 0;
};

int OverlapSlots(const WorldState& state, Vector3 center, float radius, const QueryFilter& filter,
                 std::span<uint32_t> found) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBt(center));
    OverlapCollector collector(filter, probe, found);
    const_cast<btDiscreteDynamicsWorld&>(state.world).contactTest(&probe, collector);
    return collector.count;
}

// Changes both arguments in place: (0, 0, 2) with an infinite distance comes back as (0, 0, 1) and
// 100000.
bool UsableDirection(Vector3& direction, float& maxDistance) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that a value that is not a number fails too.
    if (!(length > 1e-6f) || !(maxDistance > 0)) return false;
    direction /= length;
    maxDistance = std::min(maxDistance, LongestQuery);
    return true;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) const {
    RaycastHit hit;
    if (RaycastAll(origin, direction, maxDistance, std::span(&hit, 1), layerMask, triggers) == 0) return std::nullopt;
    return hit;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::span<RaycastHit> buffer,
                             uint32_t layerMask, QueryTriggers triggers) const {
    if (buffer.empty() || !UsableDirection(direction, maxDistance)) return 0;
    m_State->FlushGroups();
    const QueryFilter filter{*m_State, layerMask, triggers, {}};
    HitList hits(buffer, buffer.size() == 1);
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
    RayCollector collector(filter, hits, from, to, maxDistance);
    collector.nearestOnly = buffer.size() == 1;
    m_State->world.rayTest(from, to, collector);
    return hits.Finish();
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   uint32_t layerMask, QueryTriggers triggers) const {
    RaycastHit hit;
    if (SphereCastAll(origin, radius, direction, maxDistance, std::span(&hit, 1), layerMask, triggers) == 0)
        return std::nullopt;
    return hit;
}

int PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                std::span<RaycastHit> buffer, uint32_t layerMask, QueryTriggers triggers) const {
    if (buffer.empty() || !UsableDirection(direction, maxDistance)) return 0;
    m_State->FlushGroups();
    // Colliders that the sphere already overlaps at its start are found first, at most
    // QueryBufferSize of them, and the sweep then skips them, so a cast begun inside a collider
    // reports what lies beyond it.
    std::array<uint32_t, QueryBufferSize> inside{};
    const QueryFilter probeFilter{*m_State, layerMask, triggers, {}};
    const int insideCount = OverlapSlots(*m_State, origin, radius, probeFilter, inside);
    const QueryFilter filter{*m_State, layerMask, triggers, std::span(inside.data(), size_t(insideCount))};
    HitList hits(buffer, buffer.size() == 1);
    SweepCollector collector(filter, hits, maxDistance);
    collector.nearestOnly = buffer.size() == 1;
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    m_State->world.convexSweepTest(&sphere, from, to, collector);
    return hits.Finish();
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<ColliderHandle> buffer, uint32_t layerMask,
                                QueryTriggers triggers) const {
    m_State->FlushGroups();
    std::array<uint32_t, QueryBufferSize> found{};
    const QueryFilter filter{*m_State, layerMask, triggers, {}};
    // The smaller of the two sizes bounds the search, so the loop below cannot run past the
    // caller's buffer, and an empty buffer gives 0.
    const int count =
        OverlapSlots(*m_State, center, radius, filter, std::span(found.data(), std::min(found.size(), buffer.size())));
    for (int i = 0; i < count; ++i) buffer[i] = m_State->HandleOf(found[i]);
    return count;
}

}  // namespace Engine
