/*
 * Runs a boss through a loop of four coroutine states: it raises a bubble, walks and now and then
 * roars, and once enough enemies have died the bubble breaks and the boss is open for a set time
 * before the loop starts again. Kills arrive from the spawner's event, outside the coroutines, and
 * can cut in on whichever state is waiting. The states share the kill count, the rented bubble and
 * two progress reporters, one shown at a time. Initialize must come before Activate, since it
 * makes the reporters and tries for the bubble that the first state uses.
 */
#include "game/mission/enemies/bosses/ProtectedSpawnerBehaviour.h"
#include "engine/core/Vectors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/animation/AnimationSupport.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"
#include "game/mission/paths/PathSegment.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/progress/BubbleBossProgressReporter.h"
#include "game/mission/runtime/progress/HealthBasedProgressReporter.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;
using Engine::Vector3;

KELVO_REGISTER(ProtectedSpawnerSetup);
KELVO_REGISTER(ProtectedSpawnerSpawnData);
KELVO_REGISTER(ProtectedSpawnerBehaviourResources);
KELVO_REGISTER(ProtectedSpawnerBehaviour);

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

// All 32 bits set, so the area mask passed to the navigation query rules out no area.
constexpr uint32_t kAnyArea = 0xFFFFFFFFu;
constexpr float kMoveCheckInterval = 0.3f;
constexpr float kPauseBetweenTargets = 1;
constexpr float kRoarPause = 0.5f;
}  // namespace

// The asset in this request is the same one that RentBubble and ReturnBubble pass to the pool. The
// three must stay in step, or bubbles would be asked for under one key and prepared under another.
std::vector<Tarnwick::Core::ObjectPoolingRequest> ProtectedSpawnerBehaviourResources::GetPoolingRequests() const {
    Tarnwick::Core::ObjectPoolingRequest request;
    request.asset = m_ProtectiveBubble;
    request.requiredCount = 1;
    request.autoInject = true;
    return {request};
}

Ref<ProtectionBubble> ProtectedSpawnerBehaviourResources::RentBubble(KelvoPool& pool) const {
    return pool.Rent<ProtectionBubble>(m_ProtectiveBubble);
}

void ProtectedSpawnerBehaviourResources::ReturnBubble(KelvoPool& pool, const Ref<ProtectionBubble>& bubble) const {
    pool.Return(bubble, m_ProtectiveBubble);
}

void ProtectedSpawnerBehaviour::Describe(Engine::Type<ProtectedSpawnerBehaviour>& type) {
    type.Name("Kelvo::ProtectedSpawnerBehaviour")
        .Base<ZombieBehaviour>()
        .Field("protectedResources", &ProtectedSpawnerBehaviour::m_Resources)
        .Field("movementType", &ProtectedSpawnerBehaviour::m_MovementType)
        .Field("wanderRadius", &ProtectedSpawnerBehaviour::m_WanderRadius)
        .Field("bubbleFadeDuration", &ProtectedSpawnerBehaviour::m_BubbleFadeDuration)
        .Field("roarTimeRangeInterval", &ProtectedSpawnerBehaviour::m_RoarTimeRangeInterval);
    DescribeSetup(type);
}

// The spawner may be empty here. Initialize then runs the injection itself, and each later use
// tests the reference first.
void ProtectedSpawnerBehaviour::Construct(Engine::Optional<Ref<ZombieSpawner>> spawner) {
    m_ZombieSpawner = std::move(spawner.value);
}

ProtectedSpawnerBehaviour::~ProtectedSpawnerBehaviour() {
    // The bubble hangs on the pooled enemy: the next life in that object must not wear it.
    GiveBubbleBack();
}

// The bubble's resources join the base list, so that whoever walks the list also reaches the
// bubble's asset and its pooling request.
std::vector<Ref<ZombieBehaviourResources>> ProtectedSpawnerBehaviour::GetResources() const {
    auto resources = ZombieBehaviour::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

void ProtectedSpawnerBehaviour::Initialize(Ref<Zombie> zombie, Ref<ZombieAnimator> animator, Ref<ZombieSkin> skin) {
    ZombieBehaviourWithSpawnDataOf::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_ZombieSpawner) InjectFromMission(*this, zombie->map());
    m_RoarAnimation = animator ? animator->GetSupport<RoarAnimationSupport>() : nullptr;
    if (!m_RoarAnimation)
        Log::Error("ProtectedSpawnerBehaviour requires RoarAnimationSupport. Some functionality will be missing!");
    // Before the first Activate this is still zero. The real count is read from the setup in
    // Activate, which also passes it on to a bubble rented here.
    m_KillsLeft = m_BubbleDropKillsNeeded;
    const Vector3 extents = zombie->visualBounds().extents;
    // The largest of the three extents sets the size, with a floor of 0.5. Extents of 0.4, 1.1 and
    // 0.3 give 1.1, while 0.2, 0.3 and 0.2 give 0.5.
    m_BubbleRadius = std::max({extents.x, extents.y, extents.z, 0.5f});
    // Held as a member because GiveBubbleBack also runs from the destructor and needs the pool the
    // bubble came from.
    m_BubblePool = pools();
    TryRentBubble();
    m_BubbleProgressReporter = Engine::New<BubbleBossProgressReporter>();
    m_HealthProgressReporter = Engine::New<HealthBasedProgressReporter>(
        zombie->destroyableObject(), zombie->GetComponent<ArmorProtection>(), zombie->elementType());
    NameBoss(*m_BubbleProgressReporter);
    NameBoss(*m_HealthProgressReporter);
}

// Can be called again and again: a bubble already held counts as success and is not set up twice.
// A false answer leaves nothing changed, so Invulnerable can simply ask again later.
bool ProtectedSpawnerBehaviour::TryRentBubble() {
    if (m_ProtectionBubble) return true;
    auto owner = zombie();
    if (!owner || !m_Resources || !m_BubblePool) return false;
    m_ProtectionBubble = m_Resources->RentBubble(*m_BubblePool);
    if (!m_ProtectionBubble) return false;
    m_ProtectionBubble->Initialize(owner->destroyableObject(), m_BubbleRadius);
    // The current count is used, not the full one, so a bubble that comes late still shows the
    // kills already made.
    m_ProtectionBubble->killsNeeded(m_KillsLeft);
    return true;
}

// Does nothing when no bubble is held, so Deactivate and the destructor may both call it. The
// member is emptied before the bubble is touched, so a bubble on its way to the pool can no longer
// be reached through this object.
void ProtectedSpawnerBehaviour::GiveBubbleBack() {
    if (!m_ProtectionBubble) return;
    auto bubble = std::move(m_ProtectionBubble);
    m_ProtectionBubble = {};
    bubble->Deactivate();
    // The holder goes back under the bubble first, so that the pool gets the bubble whole and no
    // part stays on the boss.
    if (const auto& holder = bubble->protectiveBubbleHolder()) holder->SetParent(&bubble->transform(), false);
    if (m_BubblePool && m_Resources) m_Resources->ReturnBubble(*m_BubblePool, bubble);
}

void ProtectedSpawnerBehaviour::Activate() {
    // Without this guard a second call would add the kill handler twice, and each death would then
    // count double.
    if (m_IsActive) return;
    ZombieBehaviour::Activate();
    m_IsActive = true;
    m_BubbleDropKillsNeeded = m_KillsLeft = setup().breakBubbleKills;
    if (m_ProtectionBubble) m_ProtectionBubble->killsNeeded(m_KillsLeft);
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Add(this, &ProtectedSpawnerBehaviour::OnZombieKilled);
    ToInvulnerable();
}

void ProtectedSpawnerBehaviour::Deactivate() {
    ZombieBehaviour::Deactivate();
    // A dead boss's body goes back to its pool with this copy: the bubble must not stay on it.
    if (auto owner = zombie(); !owner || !owner->isAlive()) GiveBubbleBack();
    if (!m_IsActive) return;
    m_IsActive = false;
    if (m_ProtectionBubble) m_ProtectionBubble->Deactivate();
    if (m_BubbleProgressReporter) m_BubbleProgressReporter->Deactivate();
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Remove(this, &ProtectedSpawnerBehaviour::OnZombieKilled);
}

// Only the step that lands exactly on zero opens the boss. With 10 kills needed, the tenth takes
// the count from 1 to 0. Kills made while the boss is open push it below zero and do not restart
// the open time; Invulnerable sets the count afresh.
void ProtectedSpawnerBehaviour::OnZombieKilled(const Ref<Zombie>& /*killed*/) {
    --m_KillsLeft;
    if (m_ProtectionBubble) m_ProtectionBubble->killsNeeded(m_KillsLeft);
    if (m_KillsLeft == 0) ToVulnerable();
}

// Each of these four switches hands over a name and a lambda that makes the coroutine. The lambda
// holds a bare pointer to this object, so a state must not outlive it.
void ProtectedSpawnerBehaviour::ToInvulnerable() {
    SwitchState({"Invulnerable", [this] { return Invulnerable(); }});
}
void ProtectedSpawnerBehaviour::ToMoveAround() {
    SwitchState({"MoveAround", [this] { return MoveAround(); }});
}
void ProtectedSpawnerBehaviour::ToRoar() {
    SwitchState({"Roar", [this] { return Roar(); }});
}
void ProtectedSpawnerBehaviour::ToVulnerable() {
    SwitchState({"Vulnerable", [this] { return Vulnerable(); }});
}

void ProtectedSpawnerBehaviour::SetNextRoarTime() {
    m_RoarTime = Now() + Engine::Random::Shared().Range(m_RoarTimeRangeInterval.x, m_RoarTimeRangeInterval.y);
}

// From entry to walking takes at least the 0.5 second delay plus the fade, so 1.5 seconds with the
// default fade, and longer if the pool has no bubble to give.
Engine::Task<> ProtectedSpawnerBehaviour::Invulnerable() {
    auto owner = zombie();
    Log::Info("{}: $Invulnerable state started.", owner->gameObject().name());
    if (auto eating = animator() ? animator()->GetSupport<EatingAnimationSupport>() : nullptr) eating->StopEating();
    if (animator()) animator()->RefreshShield(true);
    co_await Engine::Wait::Seconds(kInvulnerableDelay);
    // A full pool may have given no bubble at the start: the boss waits for one rather than stand unprotected.
    while (!TryRentBubble()) co_await Engine::Wait::Seconds(kRetargetInterval);
    m_ProtectionBubble->RefreshBubble(m_BubbleFadeDuration);
    // Stun and push stay barred from here until Vulnerable allows them again.
    owner->canBeStunned = false;
    owner->canBePushed = false;
    co_await Engine::Wait::Seconds(m_BubbleFadeDuration);
    if (animator()) animator()->RefreshShield(false);
    // The count is reset only after the fade, so kills made while the bubble was still forming do
    // not count against it.
    m_KillsLeft = m_BubbleDropKillsNeeded;
    m_ProtectionBubble->killsNeeded(m_KillsLeft);
    m_ProtectionBubble->rechargeProgress(1);
    if (missionModes()) missionModes()->SetMissionProgressReporter(m_BubbleProgressReporter);
    m_BubbleProgressReporter->Activate(m_BubbleDropKillsNeeded);
    ToMoveAround();
}

// Gives the point of the route nearest to the boss, or the boss's own position if there is no
// route or it is empty. MoveAround asks once on entry, so the wander centre stays put through that
// stay instead of drifting with the boss.
Vector3 ProtectedSpawnerBehaviour::SearchCenter() const {
    auto owner = zombie();
    auto setting = missionSettings();
    auto points = setting ? setting->spawnPoints : nullptr;
    auto path = points ? points->wayPointPath() : nullptr;
    if (!path || path->count() == 0) return owner->transform().position();
    PathSegment segment;
    PathLocation location;
    return path->GetNearestPoint(owner->transform().position(), segment, location);
}

std::optional<Vector3> ProtectedSpawnerBehaviour::PickTarget(Vector3 searchCenter) {
    auto waypoints = spawnData() ? spawnData()->bossWaypoints : nullptr;
    Vector3 target;
    // Waypoint movement also falls back to the disc when the spawn data brings no waypoints.
    if (m_MovementType == MovementType::AroundSearchCenter || !waypoints || waypoints->count() == 0) {
        // The disc lies in world x and y, as it was always authored; z stays that of the centre.
        const float angle = Engine::Random::Shared().Range(0.f, 6.2831853f);
        // The square root spreads the points evenly over the area. With a radius of 4, a draw of
        // 0.25 gives 2, so a quarter of the points fall in the inner half, which is a quarter of
        // the disc. Without it they would crowd the centre.
        const float radius = m_WanderRadius * std::sqrt(Engine::Random::Shared().Range(0.f, 1.f));
        target = searchCenter + Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
    } else {
        const int count = waypoints->count();
        int index = m_CurrentWaypointIndex;
        // Redraws until the waypoint differs from the last one. With a single waypoint that would
        // never end, so that case takes index 0 directly. The index starts at -1, so the first
        // draw is free.
        if (count >= 2) do
                index = Engine::Random::Shared().Range(0, count);
            while (index == m_CurrentWaypointIndex);
        else
            index = 0;
        m_CurrentWaypointIndex = index;
        target = waypoints->Item(index);
    }
    // The mesh query is only a test. The point handed back is the one picked, and an empty result
    // makes MoveAround wait and pick again.
    auto onMesh = Engine::Navigation::SamplePosition(target, kNavMeshSearch, kAnyArea);
    if (!onMesh) return std::nullopt;
    return target;
}

Engine::Task<> ProtectedSpawnerBehaviour::FaceAttackTarget() {
    auto owner = zombie();
    auto setting = missionSettings();
    auto target = setting ? setting->attackTarget() : nullptr;
    if (!target) co_return;
    Vector3 direction = target->transform().position() - owner->transform().position();
    // Only the heading counts, so the boss stays upright when the target stands higher or lower.
    direction.y = 0;
    // Closer than 0.001 there is no usable heading, and normalizing a zero vector would give
    // invalid numbers.
    if (glm::dot(direction, direction) < 1e-6f) co_return;
    const Engine::Quaternion wanted = Engine::Quaternions::LookRotation(glm::normalize(direction));
    // Turns by 80 per second until within 5 of the goal, so a boss 85 away needs about one second.
    // The goal is worked out once, and a target that moves meanwhile is not followed.
    while (Engine::Quaternions::Angle(owner->transform().rotation(), wanted) > kFacingAngle) {
        const float step = kTurnSpeed * static_cast<float>(Engine::Time::deltaTime());
        owner->transform().SetRotation(Engine::Quaternions::RotateTowards(owner->transform().rotation(), wanted, step));
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Task<> ProtectedSpawnerBehaviour::MoveAround() {
    auto owner = zombie();
    Log::Info("{}: MoveAround state started.", owner->gameObject().name());
    // A new time on each entry keeps one that ran out while the boss was open from causing a roar
    // at the first stop.
    SetNextRoarTime();
    const Vector3 center = SearchCenter();
    auto movement = owner->movement();
    for (;;) {
        const std::optional<Vector3> target = PickTarget(center);
        if (!target) {
            co_await Engine::Wait::Seconds(kRetargetInterval);
            continue;
        }
        if (movement) {
            movement->Resume();
            movement->NavigationSetTarget(*target);
        }
        // Waits before it tests, so each trip lasts at least 0.3 seconds and arrival is noticed up
        // to that much late. Being near is not enough: the movement must also allow a stop.
        do co_await Engine::Wait::Seconds(kMoveCheckInterval);
        while (Engine::Vectors::DistancePlanar(owner->transform().position(), *target) > kTargetReached ||
               (movement && !movement->canStop()));
        if (movement) movement->StopMoving();
        co_await FaceAttackTarget();
        // The roar is considered only at a stop, after the turn. If it falls due midway between
        // two points, it waits until the boss has arrived.
        if (Now() >= m_RoarTime) {
            ToRoar();
            co_return;
        }
        co_await Engine::Wait::Seconds(kPauseBetweenTargets);
    }
}

Engine::Task<> ProtectedSpawnerBehaviour::Roar() {
    auto owner = zombie();
    Log::Info("{}: Roar state started.", owner->gameObject().name());
    if (auto movement = owner->movement()) movement->StopMoving();
    co_await Engine::Wait::Seconds(kRoarPause);
    if (m_RoarAnimation) {
        // The animation may not report roaring at once, so the first loop waits for it to start
        // and the second for it to end. With the second alone, the state could leave before the
        // roar began.
        m_RoarAnimation->Roar();
        while (!m_RoarAnimation->isRoaring()) co_await Engine::Wait::NextFrame();
        while (m_RoarAnimation->isRoaring()) co_await Engine::Wait::NextFrame();
    }
    SetNextRoarTime();
    ToMoveAround();
}

// Undoes what Invulnerable set up: the reporters swap, the bubble breaks, stun and push are
// allowed, and the boss stops to eat.
Engine::Task<> ProtectedSpawnerBehaviour::Vulnerable() {
    auto owner = zombie();
    Log::Info("{}: Vulnerable state started.", owner->gameObject().name());
    if (m_BubbleProgressReporter) m_BubbleProgressReporter->Deactivate();
    if (missionModes()) missionModes()->SetMissionProgressReporter(m_HealthProgressReporter);
    if (m_ProtectionBubble) m_ProtectionBubble->BreakBubble(m_BubbleFadeDuration);
    owner->canBeStunned = true;
    owner->canBePushed = true;
    if (auto movement = owner->movement()) movement->StopMoving();
    if (auto eating = animator() ? animator()->GetSupport<EatingAnimationSupport>() : nullptr) eating->StartEating();
    const float duration = setup().vulnerableDuration;
    const float end = Now() + duration;
    while (Now() < end) {
        // Climbs from 0 to 1 over the open time. With a duration of 10, four seconds in gives 1 -
        // 6/10 = 0.4. A duration of zero skips the loop.
        if (m_ProtectionBubble) m_ProtectionBubble->rechargeProgress(1 - (end - Now()) / std::max(duration, 1e-4f));
        co_await Engine::Wait::NextFrame();
    }
    // A boss that died while open must not raise a new bubble.
    if (owner->isAlive()) ToInvulnerable();
}

}  // namespace Kelvo
