/*
 * Moves an enemy from point to point of a path in two variants, each a coroutine that looks at the
 * distance to its goal once a frame or more and pauses at drawn times. Head picks the goal for the
 * current index and passes it to the movement, while a LapGuard keeps points already within reach
 * from looping inside one frame. IdleTaskWalk finishes when m_WakeupTriggered is set;
 * IdleTaskWalkAndRunAround reads the same flag to switch to random points and shorter stops, and
 * goes on. Without path points both finish at once.
 */
#include "game/mission/enemies/tasks/IdleTaskWalk.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/tasks/PathGoals.h"

namespace Kelvo {

namespace {

// Squared to spare the root: the limit of 2.25 it is compared with means 1.5 units.
float DistanceSquared(const Zombie& zombie, Engine::Vector3 goal) {
    const Engine::Vector3 offset = goal - zombie.transform().position();
    return glm::dot(offset, offset);
}

bool HasPoints(const Engine::Ref<WayPointPath>& path) { return path && path->count() > 0; }

}  // namespace

IdleTaskWalk::IdleTaskWalk(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player,
                           Engine::Ref<MissionSetting> missionSetting, Engine::Ref<Zombie> zombie,
                           IdleTaskWalkParameters parameters, Engine::Ref<WayPointPath> path)
    : IdleTaskBase(std::move(spawner), std::move(player), std::move(missionSetting), std::move(zombie),
                   std::move(parameters)),
      m_Path(std::move(path)) {}

// The copy shares the path but starts again from its first point, as Start resets the index.
Engine::Ref<IZombieTask> IdleTaskWalk::Duplicate(Engine::Ref<Zombie> newZombie) const {
    return Engine::New<IdleTaskWalk>(m_ZombieSpawner, m_PlayerController, m_MissionSettings, std::move(newZombie),
                                     m_Parameters, m_Path);
}

void IdleTaskWalk::Start() {
    m_CurrentPointIndex = 0;
    Run(Walk());
    m_IdlingStartTime = Engine::Time::time();
}

// Wraps the index, so after point 3 of four the 4 becomes 0. The path must have points. The goal
// is handed back because PathGoal may draw a random spot: asking again would give a different
// place from the one the enemy is heading for.
void IdleTaskWalk::Head(Engine::Vector3& goal) {
    if (m_CurrentPointIndex < 0 || m_CurrentPointIndex >= m_Path->count()) m_CurrentPointIndex = 0;
    goal = PathGoal(*m_Path, m_CurrentPointIndex);
    if (auto movement = m_Zombie->movement()) movement->NavigationSetTarget(goal);
}

Engine::Task<> IdleTaskWalk::Walk() {
    if (!HasPoints(m_Path)) {
        Finish(TaskEndReason::Success);
        co_return;
    }
    auto zombie = m_Zombie;
    zombie->ApplyPermanentSpeedEffect(m_Parameters.speedCoef);
    if (auto movement = zombie->movement()) movement->Resume();
    // An absolute time, drawn afresh after each stop, so the time spent standing does not eat into
    // the next walk.
    double nextStop = Engine::Time::time() + DrawBetween(m_Parameters.walkMinMaxTime);
    Engine::Vector3 goal;
    Head(goal);
    LapGuard lap(m_Path->count());
    for (;;) {
        // Passing a point goes straight on to test the next one in the same frame. On a path of
        // one point the lap is complete at once, so each arrival still reaches the checks below.
        if (DistanceSquared(*zombie, goal) <= m_StoppingDistanceSqr) {
            ++m_CurrentPointIndex;
            Head(goal);
            // Every point is within reach of where it stands: it still wakes, and goes on next frame.
            if (!lap.Passed()) continue;
        }
        // The flag is not looked at during a stop, so a wake-up then takes effect only when the
        // stop is over, up to 2 seconds later by default.
        if (m_WakeupTriggered) {
            Finish(TaskEndReason::Success);
            zombie->ClearPermanentSpeedEffects();
            co_return;
        } else if (Engine::Time::time() > nextStop) {
            auto movement = zombie->movement();
            if (movement) movement->StopMoving();
            co_await Engine::Wait::Seconds(DrawBetween(m_Parameters.stopMinMaxTime));
            if (movement) movement->Resume();
            nextStop = Engine::Time::time() + DrawBetween(m_Parameters.walkMinMaxTime);
        }
        lap.Walked();
        RefreshShooters();
        co_await Engine::Wait::NextFrame();
    }
}

IdleTaskWalkAndRunAround::IdleTaskWalkAndRunAround(Engine::Ref<ZombieSpawner> spawner,
                                                   Engine::Ref<PlayerController> player,
                                                   Engine::Ref<MissionSetting> missionSetting,
                                                   Engine::Ref<Zombie> zombie,
                                                   IdleTaskWalkAndRunAroundParameters parameters,
                                                   Engine::Ref<WayPointPath> path)
    : IdleTaskBase(std::move(spawner), std::move(player), std::move(missionSetting), std::move(zombie),
                   std::move(parameters)),
      m_Path(std::move(path)) {}

Engine::Ref<IZombieTask> IdleTaskWalkAndRunAround::Duplicate(Engine::Ref<Zombie> newZombie) const {
    return Engine::New<IdleTaskWalkAndRunAround>(m_ZombieSpawner, m_PlayerController, m_MissionSettings,
                                                 std::move(newZombie), m_Parameters, m_Path);
}

void IdleTaskWalkAndRunAround::Start() {
    m_CurrentPointIndex = 0;
    Run(WalkAndRun());
    m_IdlingStartTime = Engine::Time::time();
}

void IdleTaskWalkAndRunAround::Head(Engine::Vector3& goal) {
    if (m_CurrentPointIndex < 0 || m_CurrentPointIndex >= m_Path->count()) m_CurrentPointIndex = 0;
    goal = PathGoal(*m_Path, m_CurrentPointIndex);
    if (auto movement = m_Zombie->movement()) movement->NavigationSetTarget(goal);
}

// With a usable path this never finishes by itself; being provoked only changes how points and
// stops are chosen.
Engine::Task<> IdleTaskWalkAndRunAround::WalkAndRun() {
    if (!HasPoints(m_Path)) {
        Finish(TaskEndReason::Success);
        co_return;
    }
    auto zombie = m_Zombie;
    zombie->ApplyPermanentSpeedEffect(m_Parameters.walkSpeedCoef);
    if (auto movement = zombie->movement()) movement->Resume();
    m_NextStopTime = Engine::Time::time() + DrawBetween(m_Parameters.walkMinMaxTime);
    Engine::Vector3 goal;
    Head(goal);
    LapGuard lap(m_Path->count());
    for (;;) {
        if (DistanceSquared(*zombie, goal) <= kStoppingDistanceSqr) {
            // Unprovoked, the index may run one past the end, which Head wraps to 0. A random draw
            // may pick the same point again.
            m_CurrentPointIndex =
                m_WakeupTriggered ? Engine::Random::Shared().Range(0, m_Path->count()) : m_CurrentPointIndex + 1;
            Head(goal);
            if (!lap.Passed()) continue;
        } else if (Engine::Time::time() > m_NextStopTime) {
            auto movement = zombie->movement();
            if (movement) movement->StopMoving();
            // Remembered before the wait: a shot during a strolling stop changes neither its
            // length nor the goal after it, and counts from the next point or stop on.
            const bool provoked = m_WakeupTriggered;
            co_await Engine::Wait::Seconds(
                DrawBetween(provoked ? m_Parameters.runStopMinMaxTime : m_Parameters.walkStopMinMaxTime));
            m_NextStopTime = Engine::Time::time() + DrawBetween(m_Parameters.walkMinMaxTime);
            if (movement) movement->Resume();
            if (provoked) {
                // A provoked enemy leaves each stop for a newly drawn point instead of the one it
                // was running to.
                m_CurrentPointIndex = Engine::Random::Shared().Range(0, m_Path->count());
                Head(goal);
            }
        }
        lap.Walked();
        RefreshShooters();
        co_await Engine::Wait::NextFrame();
    }
}

// The speed effects go whether or not the base class set m_WakeupTriggered, so an enemy can be
// faster and still follow the points in order. WalkAndRun slows it only once, at its start, so the
// slow pace does not return.
void IdleTaskWalkAndRunAround::OnWeaponFired(WeaponBase* weapon, Engine::Vector3 aimPosition) {
    IdleTaskBase::OnWeaponFired(weapon, aimPosition);
    // The first shot anywhere ends the stroll's slow pace.
    if (m_Zombie) m_Zombie->ClearAllSpeedEffects();
}

// Any reported health change ends the slow pace, even one without damage details.
void IdleTaskWalkAndRunAround::OnZombieHealthChanged(const std::optional<DamageInfo>& damage) {
    IdleTaskBase::OnZombieHealthChanged(damage);
    if (m_Zombie) m_Zombie->ClearAllSpeedEffects();
}

}  // namespace Kelvo
