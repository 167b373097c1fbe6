/*
 * Keeps the list of enemies the player has seen and raises an event when one joins it or dies. The
 * mission's start launches a routine that calls CheckOnce on each tick; this picks living, unseen
 * enemies at random, CastAt sends a sphere towards them, and Detect files the ones it strikes.
 * OnAlienDied takes an enemy out again, while the mission's end empties the list without raising
 * ZombieLost. The range queries read either this list or the spawner's entities.
 */
#include "game/mission/targeting/ZombieDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Rigidbody.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(ZombieDetector);

namespace {

// Drops the height, so that lengths and directions are measured on the ground.
Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

void ZombieDetector::Describe(Engine::Type<ZombieDetector>& type) {
    type.Name("Kelvo::ZombieDetector").Base<Engine::Component>();
}

void ZombieDetector::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                               Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player) {
    m_Spawner = std::move(spawner);
    m_Player = std::move(player);
    m_TempAlienList.reserve(32);
    m_MissionStartEvent = eventAggregator->Subscribe<MissionStartedEvent>(this, &ZombieDetector::OnMissionStarted);
    m_MissionEndEvent = eventAggregator->Subscribe<MissionEndedEvent>(this, &ZombieDetector::OnMissionEnded);
}

void ZombieDetector::OnDestroy() {
    m_MissionStartEvent.Dispose();
    m_MissionEndEvent.Dispose();
}

void ZombieDetector::OnMissionStarted(const Engine::Ref<MissionStartedEvent>&) {
    // Only the first start counts.
    m_MissionStartEvent.Dispose();
    m_DetectionCoroutine = StartRoutine(CheckAlienVisualContact());
}

void ZombieDetector::OnMissionEnded(const Engine::Ref<MissionEndedEvent>&) {
    m_MissionEndEvent.Dispose();
    // The handlers come off before the list is cleared, because the list is the record of which
    // enemies carry one.
    for (const auto& zombie : m_DetectedZombies)
        if (zombie) zombie->Killed.Remove(this, &ZombieDetector::OnAlienDied);
    m_DetectedZombies.clear();
    StopRoutine(m_DetectionCoroutine);
}

Engine::Task<> ZombieDetector::CheckAlienVisualContact() {
    while (true) {
        // The wait comes first, so the first look-out falls one tick after the start. The loop has
        // no exit of its own; OnMissionEnded stops the routine.
        co_await Engine::Wait::RealSeconds(kTickSeconds);
        CheckOnce();
    }
}

// Maps the angles from -half to +half onto 0 to 12 and cuts off the fraction. With a width of 120,
// an angle of -60 gives 0, 0 gives 6 and 30 gives 9; 60 gives 12, which is clamped to 11, as are
// wider angles.
int ZombieDetector::SectorOf(float angleFromCentre, float yawWidth) {
    const float half = yawWidth / 2;
    const float sector = (half + angleFromCentre) / half * 0.5f * kSectors;
    // A width of zero divides by zero; the infinite or undefined result must be caught here, since
    // converting it to an int has no defined value.
    if (!std::isfinite(sector)) return 0;
    return std::clamp(static_cast<int>(std::trunc(sector)), 0, kSectors - 1);
}

void ZombieDetector::CheckOnce() {
    if (!m_Spawner || !m_Player) return;
    Engine::Ref<GameCamera> camera = m_Player->gameCamera();
    if (!camera) camera = m_Player->GetComponentInChildren<GameCamera>();
    if (!camera) return;
    // Without a camera setup the range is 720 degrees wide and its centre is straight ahead. The
    // angles below run from -180 to 180, so they then fall into sectors 3 to 9.
    const Engine::Vector2 limits = camera->setup() ? camera->setup()->rotationYawLimit : Engine::Vector2(-360, 360);
    const auto& orientation = m_Player->orientationParent();
    const Engine::Vector3 facing = orientation ? orientation->forward() : m_Player->transform().forward();
    const Engine::Vector3 centre = Engine::Vectors::Normalize(
        Flat(Engine::Quaternions::AngleAxis(std::fabs(limits.x + limits.y) * 0.5f, {0, 1, 0}) * facing));
    const float width = std::fabs(limits.x - limits.y);
    // A horizontal axis at right angles to the centre, which gives the angle its sign. For a
    // centre of (0, 0, 1) it is (-1, 0, 0), so positive angles lie towards negative x.
    const Engine::Vector3 side = glm::cross(centre, Engine::Vector3(0, 1, 0));

    m_TempAlienList.clear();
    for (const auto& alien : m_Spawner->aliens())
        if (alien && alien->isAlive() && !HasDetectedAlien(alien)) m_TempAlienList.push_back(alien);
    // The flags are a member that outlives the call, so they must be cleared or the last
    // look-out's sectors would stay blocked.
    m_TempCoveredAngles.fill(false);
    const Engine::Vector3 origin = camera->transform().position();
    auto& random = Engine::Random::Shared();
    // A pick that lands in a covered sector uses up a turn as well, so a tick can make fewer than
    // three casts.
    for (int pick = 0; pick < kPicksPerTick && !m_TempAlienList.empty(); ++pick) {
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(m_TempAlienList.size())));
        const auto candidate = m_TempAlienList[at];
        auto health = candidate->destroyableObject();
        const Engine::Vector3 direction =
            (health ? health->GetCenterPosition() : candidate->transform().position()) - origin;
        // Both axes are horizontal, so the height difference drops out and the heading alone
        // chooses the sector.
        const float angle = glm::degrees(std::atan2(glm::dot(direction, side), glm::dot(direction, centre)));
        const int sector = SectorOf(angle, width);
        // A sector already cast into keeps its candidate for the next look-out.
        if (m_TempCoveredAngles[static_cast<size_t>(sector)]) continue;
        m_TempCoveredAngles[static_cast<size_t>(sector)] = true;
        CastAt(origin, direction);
        // The last entry fills the gap, which avoids shifting the rest; the order is free to
        // change because picks are random.
        m_TempAlienList[at] = m_TempAlienList.back();
        m_TempAlienList.pop_back();
    }
}

void ZombieDetector::CastAt(const Engine::Vector3& origin, const Engine::Vector3& direction) {
    const int count = Engine::Physics::SphereCastAll(origin, kSphereRadius, direction, kCastRange, m_TempRaycastHits,
                                                     static_cast<uint32_t>(KelvoLayers::Mask::shootMask),
                                                     Engine::QueryTriggers::Ignore);
    for (int i = 0; i < count; ++i) {
        const auto& hit = m_TempRaycastHits[static_cast<size_t>(i)];
        // The first hit outside the destroyable layer ends the walk, so enemies listed after it
        // stay unseen. Several listed before it can be detected by one cast, and they need not
        // include the enemy aimed at.
        if (!hit.collider || hit.collider->gameObject().layer() != KelvoLayers::destroyableObjects) break;
        const Engine::GameObject& struck = hit.rigidbody ? hit.rigidbody->gameObject() : hit.collider->gameObject();
        // One enemy can be struck on several colliders; the check keeps it from being filed twice
        // and from getting a second death handler.
        if (auto zombie = struck.GetComponentInParent<Zombie>(); zombie && !HasDetectedAlien(zombie)) Detect(zombie);
    }
}

void ZombieDetector::Detect(const Engine::Ref<Zombie>& zombie) {
    m_DetectedZombies.push_back(zombie);
    zombie->Killed.Add(this, &ZombieDetector::OnAlienDied);
    // Raised last, so a listener that calls HasDetectedAlien already finds the enemy in the list.
    ZombieDetected.Raise(zombie);
}

void ZombieDetector::OnAlienDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>&) {
    auto zombie = entity.As<Zombie>();
    if (!zombie) return;
    auto found = std::find(m_DetectedZombies.begin(), m_DetectedZombies.end(), zombie);
    if (found == m_DetectedZombies.end()) return;
    // The entry and the handler go before ZombieLost is raised, so listeners see a list without
    // the dead enemy.
    m_DetectedZombies.erase(found);
    zombie->Killed.Remove(this, &ZombieDetector::OnAlienDied);
    ZombieLost.Raise(zombie);
}

bool ZombieDetector::HasDetectedAlien(const Engine::Ref<Zombie>& zombie) const {
    return std::find(m_DetectedZombies.begin(), m_DetectedZombies.end(), zombie) != m_DetectedZombies.end();
}

std::vector<Engine::Ref<Zombie>> ZombieDetector::GetAliensWithinRange(float distance) const {
    std::vector<Engine::Ref<Zombie>> near;
    if (!m_Player) return near;
    const Engine::Vector3 player = Flat(m_Player->transform().position());
    for (const auto& zombie : m_DetectedZombies)
        if (zombie && glm::distance(Flat(zombie->transform().position()), player) <= distance) near.push_back(zombie);
    return near;
}

std::vector<Engine::Ref<IGameEntity>> ZombieDetector::GetEnemiesWithinRange(float distance) const {
    std::vector<Engine::Ref<IGameEntity>> near;
    if (!m_Player || !m_Spawner) return near;
    const Engine::Vector3 player = Flat(m_Player->transform().position());
    for (const auto& entity : m_Spawner->gameEntities()) {
        if (!entity || entity->gameFaction() != GameFaction::Enemies) continue;
        auto health = entity->destroyableObject();
        // These exclusions come before the boss exception below, so an arena boss that is immortal
        // or has a planned death is left out too.
        if (!health || health->havePlannedDeath() || health->isImmortal()) continue;
        // An arena boss fills the arena, so it is always near.
        if (entity.Is<ArenaBoss>() || glm::distance(Flat(health->transform().position()), player) <= distance)
            near.push_back(entity);
    }
    return near;
}

}  // namespace Kelvo
