/*
 * Moves enemies along waypoints or towards an object by coroutines that run on the enemy, and
 * marks followers of a leader as busy. For the two moving tasks, `Begin` checks the enemy, raises
 * the running flag and starts the coroutine; the end comes from the coroutine itself or from
 * `ForceEnd`. Either way the flag and the routine handle are cleared before `OnFinished` is
 * raised, so a listener meets a task that is already over. The assigner at the end picks a path
 * and gives each enemy a waypoint task of its own.
 */
#include "game/mission/enemies/tasks/FollowTasks.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/tasks/PathGoals.h"

namespace Kelvo {

KELVO_REGISTER(WaypointFollowTaskAssigner);

namespace {

// Like the two guards below, answers true when the caller must turn back, and logs the reason.
bool MissingZombie(const Engine::Ref<Zombie>& zombie) {
    if (zombie && zombie->isAlive()) return false;
    Engine::Log::Error("The alien that this task will operate on is dead (or doesn't exist). Task wont start");
    return true;
}

bool AlreadyRunning(const IZombieTask& task) {
    if (!task.isRunning()) return false;
    Engine::Log::Error("Task is already running. Wait for it to finish or call ForceEnd.");
    return true;
}

bool NotRunning(const IZombieTask& task) {
    if (task.isRunning()) return false;
    Engine::Log::Error("Task isn't running. You cannot force-end it.");
    return true;
}

}  // namespace

WaypointFollowTask::WaypointFollowTask(Engine::Ref<Zombie> zombie, Engine::Ref<WayPointPath> path,
                                       float stoppingDistance, bool loop)
    : m_Zombie(std::move(zombie)),
      m_Path(std::move(path)),
      m_StoppingDistanceSqr(stoppingDistance * stoppingDistance),
      m_Loop(loop) {}

void WaypointFollowTask::Begin() {
    if (MissingZombie(m_Zombie) || AlreadyRunning(*this)) return;
    // Raised before `Follow` is called, because the coroutine's first step runs inside that call
    // and may already end the task. Set afterwards, it would mark a finished task as running.
    m_Running = true;
    auto routine = Follow();
    // With an empty path `Follow` has already finished here, and there is no routine left to
    // start.
    if (m_Running) m_ActiveCoroutine = m_Zombie->StartRoutine(routine);
}

void WaypointFollowTask::Finish() {
    m_Running = false;
    m_ActiveCoroutine = {};
    // Whoever hears the end may let go of this task: it lives until the telling is over.
    const Engine::Ref<Engine::Object> keep(this);
    OnFinished.Raise(TaskEndReason::Success);
}

Engine::Task<> WaypointFollowTask::Follow() {
    // A missing or empty path counts as walked: the task ends with success at once.
    if (!m_Path || m_Path->count() == 0) {
        Finish();
        co_return;
    }
    auto zombie = m_Zombie;
    if (auto movement = zombie->movement()) movement->Resume();
    LapGuard lap(m_Path->count());
    for (;;) {
        // Tested at the top of each round, so it also covers an index carried over by `Duplicate`.
        // On a path of three points the index becomes 3 after the last one: a single walk ends
        // there, a loop goes back to 0.
        if (m_CurrentPointIndex < 0 || m_CurrentPointIndex >= m_Path->count()) {
            if (!m_Loop) {
                Finish();
                co_return;
            }
            m_CurrentPointIndex = 0;
        }
        // Worked out and sent once per waypoint; the inner loop only watches the distance.
        const Engine::Vector3 goal = PathGoal(*m_Path, m_CurrentPointIndex);
        if (auto movement = zombie->movement()) movement->NavigationSetTarget(goal);
        for (;;) {
            const Engine::Vector3 offset = goal - zombie->transform().position();
            // Compares squares to spare a root: a stopping distance of 1.5 is kept as 2.25, so an
            // offset of (1, 0, 1), squared 2, counts as arrived. Height counts too.
            if (glm::dot(offset, offset) <= m_StoppingDistanceSqr) break;
            lap.Walked();
            co_await Engine::Wait::NextFrame();
        }
        ++m_CurrentPointIndex;
        // A loop whose points all lie where the enemy stands goes round once a frame, not for ever.
        if (lap.Passed()) {
            lap.Walked();
            co_await Engine::Wait::NextFrame();
        }
    }
}

void WaypointFollowTask::ForceEnd() {
    if (NotRunning(*this)) return;
    m_Running = false;
    // The enemy needs no null check, since only a `Begin` that found it alive raises the running
    // flag.
    m_Zombie->StopRoutine(m_ActiveCoroutine);
    m_ActiveCoroutine = {};
    // Whoever hears the end may let go of this task: it lives until the telling is over.
    const Engine::Ref<Engine::Object> keep(this);
    OnFinished.Raise(TaskEndReason::Cancelled);
}

Engine::Ref<IZombieTask> WaypointFollowTask::Duplicate(Engine::Ref<Zombie> newZombie) const {
    // The constructor squares the distance again, so the root is handed over: 2.25 becomes 1.5 and
    // is stored as 2.25. The index goes along too, so the new enemy heads for the same waypoint
    // instead of the first.
    auto copy = Engine::New<WaypointFollowTask>(std::move(newZombie), m_Path, std::sqrt(m_StoppingDistanceSqr), m_Loop);
    copy->m_CurrentPointIndex = m_CurrentPointIndex;
    return copy;
}

// Starts nothing; a dead or absent enemy is only logged.
void LeaderFollowTask::Begin() { MissingZombie(m_Zombie); }

// There is no routine to stop and no flag to test, so each call raises `Cancelled`.
void LeaderFollowTask::ForceEnd() {
    const Engine::Ref<Engine::Object> keep(this);
    OnFinished.Raise(TaskEndReason::Cancelled);
}

Engine::Ref<IZombieTask> LeaderFollowTask::Duplicate(Engine::Ref<Zombie> newZombie) const {
    return Engine::New<LeaderFollowTask>(std::move(newZombie));
}

DumbFollow::DumbFollow(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::Transform> toFollow)
    : m_Zombie(std::move(zombie)), m_ToFollow(std::move(toFollow)) {}

void DumbFollow::Begin() {
    if (MissingZombie(m_Zombie) || AlreadyRunning(*this)) return;
    // Comes after the guards, so a refused `Begin` leaves the speed alone, and before `Hurry`,
    // which takes the effect back when there is nothing to follow.
    m_Zombie->ApplyPermanentSpeedEffect(2);
    m_Running = true;
    auto routine = Hurry();
    if (m_Running) m_ActiveCoroutine = m_Zombie->StartRoutine(routine);
}

Engine::Task<> DumbFollow::Hurry() {
    auto zombie = m_Zombie;
    if (!m_ToFollow) {
        m_Running = false;
        m_ActiveCoroutine = {};
        // Begin made it hurry; with nothing to follow it must not go on hurrying for the rest of its life.
        zombie->ClearPermanentSpeedEffects();
        // Whoever hears the end may let go of this task: it lives until the telling is over.
        const Engine::Ref<Engine::Object> keep(this);
        OnFinished.Raise(TaskEndReason::Success);
        co_return;
    }
    auto movement = zombie->movement();
    if (movement) movement->Resume();
    const Engine::Vector3 from = zombie->transform().position();
    // Measured once from where the enemy stands: with the enemy at x = 0 and the object at x = 10
    // the goal is x = 6.5. An object that moves later doesn't shift it.
    Engine::Vector3 goal = from + m_StopDist * (m_ToFollow->position() - from);
    // Keeps the goal at the enemy's own height, however high the object is.
    goal.y = from.y;
    // Has no way out of its own: the same goal is sent again every 0.2 seconds until `ForceEnd`
    // stops the routine.
    for (;;) {
        if (movement) movement->NavigationSetTarget(goal);
        co_await Engine::Wait::Seconds(0.2);
    }
}

void DumbFollow::ForceEnd() {
    if (NotRunning(*this)) return;
    m_Running = false;
    m_Zombie->StopRoutine(m_ActiveCoroutine);
    m_ActiveCoroutine = {};
    // Pairs with the effect applied in `Begin`, and is done before the end is told, so that a
    // listener finds the enemy at its normal speed.
    m_Zombie->ClearPermanentSpeedEffects();
    // Whoever hears the end may let go of this task: it lives until the telling is over.
    const Engine::Ref<Engine::Object> keep(this);
    OnFinished.Raise(TaskEndReason::Cancelled);
}

Engine::Ref<IZombieTask> DumbFollow::Duplicate(Engine::Ref<Zombie> newZombie) const {
    return Engine::New<DumbFollow>(std::move(newZombie), m_ToFollow);
}

// Takes weights off r until it is used up. With weights 1 and 3, r = 0.5 falls to -0.5 and picks
// the first; r = 2 falls to 1, then to -2, and picks the second. If rounding leaves a rest after
// the last weight, the last option is taken; an empty list gives null.
const WaypointFollowTaskAssigner::WaypointOption* WaypointFollowTaskAssigner::Choose(float r) const {
    for (const auto& option : weightedPaths) {
        r -= option.weight;
        if (r <= 0) return &option;
    }
    return weightedPaths.empty() ? nullptr : &weightedPaths.back();
}

// Fills in the fixed path whatever the answer is; it may be null.
bool WaypointFollowTaskAssigner::PathIsDetermined(Engine::Ref<WayPointPath>& path) const {
    path = m_Path;
    return !m_ChosePathRandomly;
}

std::vector<Engine::Ref<WayPointPath>> WaypointFollowTaskAssigner::paths() const {
    // Options without a path are left out, so the list holds no null. A path set in two options
    // appears twice.
    if (!m_ChosePathRandomly) return m_Path ? std::vector{m_Path} : std::vector<Engine::Ref<WayPointPath>>();
    std::vector<Engine::Ref<WayPointPath>> options;
    for (const auto& option : weightedPaths)
        if (option.option) options.push_back(option.option);
    return options;
}

void WaypointFollowTaskAssigner::AssignTaskToZombie(const Engine::Ref<Zombie>& zombie) {
    if (!zombie) return;
    Engine::Ref<WayPointPath> path;
    float stoppingDistance = kStoppingDistance;
    if (m_ChosePathRandomly) {
        // `Choose` gives null for an empty list, and its result is dereferenced below.
        if (weightedPaths.empty()) {
            Engine::Log::Error("Cannot assign WaypointFollowTask because no path is given.");
            return;
        }
        float total = 0;
        for (const auto& option : weightedPaths) total += option.weight;
        path = Choose(Engine::Random::Shared().Range(0.f, total))->option;
        // The serialized distance applies to drawn paths only; a fixed path keeps
        // `kStoppingDistance`.
        stoppingDistance = m_StoppingDistance;
    } else {
        if (!m_Path) {
            Engine::Log::Error("Cannot assign WaypointFollowTask because path isn't specified.");
            return;
        }
        path = m_Path;
    }
    // A drawn option may hold no path; its task then ends with success in its first step.
    zombie->AssignTask(Engine::New<WaypointFollowTask>(zombie, path, stoppingDistance, m_Loop));
}

}  // namespace Kelvo
