/*
 * Chooses targets among the spawner's enemies for shooters that give an eye point, a forward
 * direction and a cone angle. Candidates pass through much the same sieve in each search: a body
 * that is still shootable, then, where the method asks for it, faction, cone and line of sight.
 * What remains is ranked to a single best one, listed, drawn from at random or split into
 * clusters. The spawner is held weakly and locked for each query, so once it is gone the searches
 * find nobody. Nothing is remembered between calls.
 */
#include "game/mission/targeting/AlienTargeting.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace Kelvo {

namespace {

bool OnDestroyableLayer(const Engine::PhysicsHit& hit) {
    return hit.collider && hit.collider->gameObject().layer() == KelvoLayers::destroyableObjects;
}

/// Still in play for a shooter: no death decided, not immortal.
bool Shootable(const DestroyableObject& object) { return !object.havePlannedDeath() && !object.isImmortal(); }

// The angle is the full opening of the cone: 60 lets through up to 30 on either side.
bool InCone(const Engine::Vector3& forward, const Engine::Vector3& direction, float angle) {
    return Engine::Vectors::AnglePlanar(forward, direction) <= angle * 0.5f;
}

/// The direction to a point, or the zero vector (always inside the cone) for a point at the eye.
Engine::Vector3 GuardedDirection(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 offset = to - from;
    const float length = glm::length(offset);
    return length > Engine::Vectors::ZeroLength ? offset / length : Engine::Vector3(0);
}

// Expects two points that lie apart, as it divides by their distance unchecked; GuardedDirection
// is the one for points that may coincide.
Engine::Vector3 PlainDirection(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 offset = to - from;
    return offset / glm::length(offset);
}

template <class T>
Engine::Ref<T> PickOne(const std::vector<Engine::Ref<T>>& candidates) {
    // No candidates give a null reference, which callers must expect. The draw relies on the upper
    // bound being left out, so the index stays inside the list.
    if (candidates.empty()) return {};
    return candidates[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

/// The index of the nearest centre; a later one must be strictly nearer, and a centre that is not a number never
/// is.
template <class Centre>
int NearestCentre(size_t count, Centre centre, const Engine::Vector3& position) {
    // Index 0 is also the answer when there are no centres at all, so a caller must have at least
    // one before using it.
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < count; ++i) {
        const Engine::Vector3 offset = centre(i) - position;
        // The squared distance is enough for comparing.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// These live as long as the program, so a reference to an empty list can be handed out when there
// is no spawner.
const std::vector<Engine::Ref<Zombie>> kNoAliens;
const std::vector<Engine::Ref<IGameEntity>> kNoEntities;

}  // namespace

AlienTargeting::AlienTargeting(Engine::Ref<ZombieSpawner> spawner) : m_ZombieSpawner(spawner) {}

Engine::Ref<ZombieSpawner> AlienTargeting::spawner() const { return m_ZombieSpawner.Lock(); }

const std::vector<Engine::Ref<Zombie>>& AlienTargeting::aliens() const {
    // The list belongs to the spawner and this lock ends with the call, so the returned reference
    // is good only while something else keeps the spawner alive. Copy the list to keep it.
    auto source = spawner();
    return source ? source->aliens() : kNoAliens;
}

bool AlienTargeting::EnemyVisible(const Engine::Ray& targetRay, std::optional<Engine::PhysicsHit>& hit) const {
    // The thin ray goes first because it gives the exact point. On success hit holds a collider,
    // which the overloads below use unchecked; on failure it may be empty or hold whatever stood
    // in the way.
    hit = Engine::Physics::Raycast(targetRay, kCastRange, static_cast<uint32_t>(KelvoLayers::Mask::shootMask),
                                   Engine::QueryTriggers::Ignore);
    if (hit && OnDestroyableLayer(*hit)) return true;
    // The thicker cast forgives a narrow miss. It also runs when the ray struck something off the
    // destroyable layer, and its result replaces the ray's.
    hit =
        Engine::Physics::SphereCast(targetRay.origin, kSphereRadius, targetRay.direction, kCastRange,
                                    static_cast<uint32_t>(KelvoLayers::Mask::shootMask), Engine::QueryTriggers::Ignore);
    return hit && OnDestroyableLayer(*hit);
}

bool AlienTargeting::EnemyVisible(const Engine::Ray& targetRay) const {
    std::optional<Engine::PhysicsHit> hit;
    return EnemyVisible(targetRay, hit);
}

bool AlienTargeting::EnemyVisible(const Engine::Vector3& viewerPosition, const Engine::Vector3& targetPosition) const {
    std::optional<Engine::PhysicsHit> hit;
    if (!EnemyVisible(Engine::Ray(viewerPosition, targetPosition - viewerPosition), hit)) return false;
    // Something nearer than the target by 1.5 or more counts as standing in front. For a target 10
    // away, a hit at 8.6 passes and one at 8.4 does not; a hit beyond the target passes too.
    return glm::distance(viewerPosition, hit->point) > glm::distance(viewerPosition, targetPosition) - 1.5f;
}

// Stricter than the other overloads: the object that was struck must belong to this very target,
// so another enemy in the line of fire makes it unseen. The target must not be null.
bool AlienTargeting::EnemyVisible(const Engine::Vector3& viewerPosition, const Engine::Vector3& targetPosition,
                                  const Engine::Ref<DestroyableObject>& target) const {
    std::optional<Engine::PhysicsHit> hit;
    if (!EnemyVisible(Engine::Ray(viewerPosition, targetPosition - viewerPosition), hit)) return false;
    const Engine::GameObject& seen = hit->collider->gameObject();
    if (&seen == &target->gameObject()) return true;
    for (const auto& part : target->destroyableParts())
        if (part && &part->gameObject() == &seen) return true;
    // A shield counts as its bearer when it sits on the target or below it in the hierarchy. Other
    // children count only if they are listed as parts.
    return seen.CompareTag(KelvoLayers::Tags::shield) &&
           (&seen.transform() == &target->transform() || seen.transform().IsChildOf(target->transform()));
}

bool AlienTargeting::EnemyBehindObstacle(const Engine::Vector3& from, const Engine::Vector3& to) const {
    // The cast is just as long as the way between the points, so an obstacle behind the far one
    // does not matter.
    return Engine::Physics::Raycast(from, to - from, glm::distance(from, to),
                                    static_cast<uint32_t>(KelvoLayers::Mask::defaultPlusObstacle),
                                    Engine::QueryTriggers::Ignore)
        .has_value();
}

// Walks the entities once and keeps the best so far along with its visibility, priority and
// distance. A candidate that passes the filters is weighed by sight first, then low priority, then
// the comparer, then distance. Null means that nobody passed or the spawner is gone.
Engine::Ref<IGameEntity> AlienTargeting::GetBestEntityToShoot(const Engine::Vector3& shootPoint,
                                                              const Engine::Vector3& shooterForward, float angle,
                                                              const LowPriority* lowPriorityObjects,
                                                              const TargetingComparer<IGameEntity>* entityComparer,
                                                              const EntityFilter& entityFilter,
                                                              bool mustBeVisible) const {
    auto source = spawner();
    if (!source) return {};
    Engine::Ref<IGameEntity> best;
    bool bestVisible = false, bestLow = false;
    float bestDistance = std::numeric_limits<float>::max();
    auto choose = [&](const Engine::Ref<IGameEntity>& entity, bool visible, bool low, float distance) {
        best = entity;
        bestVisible = visible;
        bestLow = low;
        bestDistance = distance;
    };
    // A kill made while choosing must not shift the walk.
    const auto entities = source->gameEntities();
    for (const auto& entity : entities) {
        // Leaves out allies alone, so any other faction is a possible target here;
        // GetVisibleAliens and GetTargets take none but Enemies.
        if (!entity || entity->gameFaction() == GameFaction::Allies) continue;
        auto health = entity->destroyableObject();
        if (!health || !Shootable(*health) || !health->isAlive() || !health->isTargetable()) continue;
        if (entityFilter && !entityFilter(entity)) continue;
        auto zombie = entity.As<Zombie>();
        // Zombies are measured at their targeting collider, other entities at the centre of their
        // body; cone, sight and distance all use this one point.
        const Engine::Vector3 point = zombie ? zombie->targetingColliderPosition() : health->GetCenterPosition();
        const float distance = glm::distance(shootPoint, point);
        if (!InCone(shooterForward, (point - shootPoint) / distance, angle)) continue;
        // The cast is made even if sight is not required, because the ranking below uses it.
        const bool visible = EnemyVisible(shootPoint, point, health);
        if (mustBeVisible && !visible) continue;
        // The list names bodies, not entities, so the search compares the health object.
        const bool low = lowPriorityObjects && std::find(lowPriorityObjects->begin(), lowPriorityObjects->end(),
                                                         health) != lowPriorityObjects->end();
        // The first entity in sight replaces a hidden best at once, whatever its priority,
        // distance or the comparer's view.
        if (visible && !bestVisible) {
            choose(entity, true, low, distance);
            continue;
        }
        // An ordinary best does not give way to a low-priority entity, even a nearer one.
        if (best && !bestLow && low) continue;
        int order = 0;
        // A negative order favours the new entity and a positive one keeps the best. The first
        // candidate has nothing to be compared with and counts as favoured. Without a comparer the
        // order stays 0 and the distance rule decides.
        if (entityComparer) order = best ? entityComparer->Compare(best, entity) : -1;
        if (order > 0) continue;
        if (order < 0) {
            choose(entity, visible, low, distance);
            continue;
        }
        // Reached on a draw. An ordinary entity at 20 replaces a low-priority best at 5; between
        // equals in priority the nearer wins, and at the same distance the earlier one stays.
        if ((bestLow && !low) || distance < bestDistance) choose(entity, visible, low, distance);
    }
    return best;
}

Engine::Ref<IGameEntity> AlienTargeting::GetNextVisibleEntity(const Engine::Vector3& shootPoint,
                                                              const Engine::Vector3& shooterForward, float angle,
                                                              const LowPriority* lowPriorityObjects,
                                                              const TargetingComparer<IGameEntity>* entityComparer,
                                                              const EntityFilter& entityFilter) const {
    return GetBestEntityToShoot(shootPoint, shooterForward, angle, lowPriorityObjects, entityComparer, entityFilter,
                                true);
}

Engine::Ref<IGameEntity> AlienTargeting::GetNextEntity(const Engine::Vector3& shootPoint,
                                                       const Engine::Vector3& shooterForward, float angle,
                                                       const LowPriority* lowPriorityObjects,
                                                       const TargetingComparer<IGameEntity>* entityComparer) const {
    // Sight is not required, so the result may stand behind cover; GetNextVisibleEntity asks for
    // it.
    return GetBestEntityToShoot(shootPoint, shooterForward, angle, lowPriorityObjects, entityComparer, {}, false);
}

std::vector<Engine::Ref<Zombie>> AlienTargeting::GetVisibleAliens(const Engine::Transform& location,
                                                                  float angle) const {
    std::vector<Engine::Ref<Zombie>> visible;
    const Engine::Vector3 eye = location.position();
    for (const auto& alien : aliens()) {
        if (!alien || alien->gameFaction() != GameFaction::Enemies) continue;
        auto health = alien->destroyableObject();
        if (!health || !Shootable(*health)) continue;
        const Engine::Vector3 direction = PlainDirection(eye, health->GetCenterPosition());
        if (!InCone(location.forward(), direction, angle)) continue;
        // This overload asks whether the ray meets something on the destroyable layer, not whether
        // it is this alien, so one standing behind another still counts as visible.
        if (EnemyVisible(Engine::Ray(eye, direction))) visible.push_back(alien);
    }
    return visible;
}

Engine::Ref<Zombie> AlienTargeting::GetRandomVisibleAlien(const Engine::Transform& location, float angle) const {
    std::vector<Engine::Ref<Zombie>> candidates;
    const Engine::Vector3 eye = location.position();
    for (const auto& alien : aliens()) {
        auto health = alien ? alien->destroyableObject() : Engine::Ref<DestroyableObject>();
        // Faction is not asked here, unlike in GetVisibleAliens.
        if (!health || !Shootable(*health)) continue;
        const Engine::Vector3 direction = PlainDirection(eye, health->GetCenterPosition());
        if (InCone(location.forward(), direction, angle) && EnemyVisible(Engine::Ray(eye, direction)))
            candidates.push_back(alien);
    }
    return PickOne(candidates);
}

std::vector<Engine::Ref<IGameEntity>> AlienTargeting::GetTargets(const Engine::Transform& location, float angle) const {
    std::vector<Engine::Ref<IGameEntity>> targets;
    auto source = spawner();
    if (!source) return targets;
    for (const auto& entity : source->gameEntities()) {
        if (!entity || entity->gameFaction() != GameFaction::Enemies) continue;
        auto health = entity->destroyableObject();
        if (!health || !Shootable(*health)) continue;
        // No cast is made, so targets behind cover are included. One exactly at the eye has the
        // zero direction and passes the cone.
        if (InCone(location.forward(), GuardedDirection(location.position(), health->GetCenterPosition()), angle))
            targets.push_back(entity);
    }
    return targets;
}

// Draws from the whole map: neither cone nor sight limits the choice, which is why no location is
// needed.
Engine::Ref<IGameEntity> AlienTargeting::GetRandomTarget() const {
    std::vector<Engine::Ref<IGameEntity>> candidates;
    auto source = spawner();
    for (const auto& entity : source ? source->gameEntities() : kNoEntities) {
        if (!entity || entity->gameFaction() != GameFaction::Enemies) continue;
        auto health = entity->destroyableObject();
        if (health && Shootable(*health)) candidates.push_back(entity);
    }
    return PickOne(candidates);
}

Engine::Ref<Zombie> AlienTargeting::GetRandomAlien() const {
    std::vector<Engine::Ref<Zombie>> candidates;
    for (const auto& alien : aliens()) {
        auto health = alien ? alien->destroyableObject() : Engine::Ref<DestroyableObject>();
        if (health && Shootable(*health)) candidates.push_back(alien);
    }
    return PickOne(candidates);
}

// Refills the caller's clusters instead of making new ones, so a list used again and again settles
// without fresh clusters while the number of groups stays the same. Clusters left empty are
// removed at the end, so there may be fewer than asked for.
void AlienTargeting::GetTargetGroupsNonAlloc(std::vector<Engine::Ref<TargetCluster>>& result,
                                             const Engine::Transform& location, int targetsAmount, float angle,
                                             bool visibleOnly) const {
    // A count below 1 leaves the list as it came, with the groups of an earlier call still in it.
    if (targetsAmount < 1) return;
    const auto k = static_cast<size_t>(targetsAmount);
    // Reused clusters are reset first, so that no members of an earlier call are carried over.
    for (auto& cluster : result) cluster->Reset();
    if (result.size() > k) result.resize(k);
    while (result.size() < k) result.push_back(Engine::New<TargetCluster>());
    int n = 0;
    auto source = spawner();
    const Engine::Vector3 eye = location.position();
    for (const auto& entity : source ? source->gameEntities() : kNoEntities) {
        if (!entity || entity->gameFaction() != GameFaction::Enemies) continue;
        auto health = entity->destroyableObject();
        if (!health || !Shootable(*health)) continue;
        const Engine::Vector3 direction = GuardedDirection(eye, health->GetCenterPosition());
        if (visibleOnly && !EnemyVisible(Engine::Ray(eye, direction))) continue;
        if (!InCone(location.forward(), direction, angle)) continue;
        // Deals the bodies out in turn: with three clusters, five enemies go 0 and 3, 1 and 4, and
        // 2. Up to k enemies thus get a cluster each, which KMeansClustering counts on.
        result[static_cast<size_t>(n) % k]->clusteredObjects().push_back(health);
        ++n;
    }
    KMeansClustering(targetsAmount, n, result);
}

std::vector<Engine::Ref<TargetCluster>> AlienTargeting::GetTargetGroups(const Engine::Transform& location,
                                                                        int targetsAmount, float angle,
                                                                        bool visibleOnly) const {
    std::vector<Engine::Ref<TargetCluster>> groups;
    GetTargetGroupsNonAlloc(groups, location, targetsAmount, angle, visibleOnly);
    return groups;
}

std::optional<std::vector<Engine::Ref<TargetCluster>>> AlienTargeting::GetTargetGroupsInRange(
    const Engine::Transform& location, int targetsAmount, const Engine::Vector3& searchPosition, float maxDistance,
    float angle) const {
    // Null stands for a senseless count alone; if nobody is in range the answer is an empty list.
    if (targetsAmount < 1) return std::nullopt;
    const auto k = static_cast<size_t>(targetsAmount);
    std::vector<Engine::Ref<TargetCluster>> groups;
    for (size_t i = 0; i < k; ++i) groups.push_back(Engine::New<TargetCluster>());
    int n = 0;
    auto source = spawner();
    const Engine::Vector3 eye = location.position();
    for (const auto& entity : source ? source->gameEntities() : kNoEntities) {
        if (!entity || entity->gameFaction() != GameFaction::Enemies) continue;
        auto health = entity->destroyableObject();
        if (!health || !Shootable(*health)) continue;
        const Engine::Vector3 centre = health->GetCenterPosition();
        // The range is measured around searchPosition, while cone and sight are judged from the
        // location, so the two points may lie far apart.
        if (glm::distance(searchPosition, centre) > maxDistance) continue;
        const Engine::Vector3 direction = PlainDirection(eye, centre);
        if (!InCone(location.forward(), direction, angle)) continue;
        if (!EnemyVisible(Engine::Ray(eye, direction))) continue;
        groups[static_cast<size_t>(n) % k]->clusteredObjects().push_back(health);
        ++n;
    }
    KMeansClustering(targetsAmount, n, groups);
    return groups;
}

int AlienTargeting::FindNearestCluster(const std::vector<Engine::Ref<TargetCluster>>& allClusters,
                                       const Engine::Vector3& position) {
    return NearestCentre(allClusters.size(), [&](size_t i) { return allClusters[i]->center(); }, position);
}

// Moves members to the cluster with the nearest centre, pass by pass, until a pass moves nobody or
// 15 passes are done. Here n is the number of members dealt out over the k clusters beforehand.
void AlienTargeting::KMeansClustering(int k, int n, std::vector<Engine::Ref<TargetCluster>>& clusters) {
    if (n <= k)
        for (auto& cluster : clusters) cluster->CalculateCenter();
    else if (k == 1)
        clusters[0]->CalculateCenter();
    int passesLeft = 15;
    int moved = 0;
    // Each pass decides against the centres as they stood when it began.
    std::vector<Engine::Vector3> centres;
    do {
        moved = 0;
        centres.clear();
        for (const auto& cluster : clusters) centres.push_back(cluster->center());
        for (size_t i = 0; i < clusters.size(); ++i) {
            auto& members = clusters[i]->clusteredObjects();
            // The index does not advance after a move, because the last member has taken the freed
            // place and must be looked at next.
            for (size_t j = 0; j < members.size();) {
                auto member = members[j];
                const int nearest =
                    NearestCentre(centres.size(), [&](size_t c) { return centres[c]; }, member->GetCenterPosition());
                // The last member of a cluster stays even if another centre is nearer, so a
                // cluster that has members does not run empty.
                if (static_cast<size_t>(nearest) == i || members.size() < 2) {
                    ++j;
                    continue;
                }
                members[j] = members.back();
                members.pop_back();
                // The target differs from cluster i, so members stays valid. If it is a later
                // cluster, the member is looked at again in this pass, but against the same
                // centres, and therefore stays there.
                clusters[static_cast<size_t>(nearest)]->clusteredObjects().push_back(member);
                ++moved;
            }
        }
        --passesLeft;
        // Centres follow once all moves of the pass are made; this also leaves them right for the
        // caller after the last pass.
        for (auto& cluster : clusters) cluster->CalculateCenter();
    } while (passesLeft > 0 && moved > 0);
    // Drops clusters that received nobody: five asked for and three enemies found leave three.
    std::erase_if(clusters,
                  [](const Engine::Ref<TargetCluster>& cluster) { return cluster->clusteredObjects().empty(); });
}

}  // namespace Kelvo
