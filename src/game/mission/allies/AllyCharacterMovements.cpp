/*
 * Supplies the walks that allied soldiers can be given: along waypoints, after a target, at random
 * within an area, or none. The base class starts each Movement coroutine only when a soldier and
 * an agent exist, which is why the loops use the agent unchecked. A walk sends the agent a
 * destination and then waits in short steps, testing the remaining distance where arrival matters.
 * The waypoint walk also publishes its progress through an index, from which its path location and
 * end state are worked out.
 */
#include "game/mission/allies/AllyCharacterMovements.h"
#include "engine/core/Vectors.h"

#include "engine/core/Random.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(AllyCharacterMovementPath);
KELVO_REGISTER(AllyCharacterMovementFollow);
KELVO_REGISTER(AllyCharacterMovementRandom);
KELVO_REGISTER(AllyCharacterMovementStatic);

namespace {

constexpr uint32_t kAllAreas = 0xFFFFFFFFu;
constexpr float kMeshSearch = 10;
// Distance, with height left out, at which a destination counts as reached.
constexpr float kArrived = 0.3f;

// Moves a point onto the navigation mesh, or gives nullopt when no mesh lies within kMeshSearch of
// it.
std::optional<Engine::Vector3> OnMesh(Engine::Vector3 point) {
    auto hit = Engine::Navigation::SamplePosition(point, kMeshSearch, kAllAreas);
    return hit ? std::optional<Engine::Vector3>(hit->position) : std::nullopt;
}

}  // namespace

void AllyCharacterMovementPath::Describe(Engine::Type<AllyCharacterMovementPath>& type) {
    type.Name("Kelvo::AllyCharacterMovementPath")
        .Base<AllyCharacterMovement>()
        .Interface<IPathBasedMover>()
        .Field("m_Path", &AllyCharacterMovementPath::m_Path);
}

void AllyCharacterMovementPath::Init(Engine::Ref<AllyCharacter> character) {
    // The map's path takes precedence over the one set in the field. It must be chosen before the
    // base Init, which starts the walk, and a walk without a path ends immediately.
    if (m_Map && m_Map->path()) m_Path = m_Map->path();
    AllyCharacterMovement::Init(std::move(character));
}

bool AllyCharacterMovementPath::isStopped() const {
    return m_Character && m_Character->restrictions() &&
           m_Character->restrictions()->HasBlockingCheckpoint(pathLocation());
}

// The index equals the count once the last waypoint is reached: with 4 waypoints it runs from 0 to
// 3 and becomes 4 at the end. A path with no points counts as ended, a missing path does not.
bool AllyCharacterMovementPath::endReached() const { return m_Path && m_CurrentIndex >= m_Path->count(); }

bool AllyCharacterMovementPath::HeldBack() const { return isStopped() || hasAliensInCloseRange(); }

Engine::Task<> AllyCharacterMovementPath::Movement() {
    // A walk that is started anew begins at the first waypoint.
    m_CurrentIndex = 0;
    if (!m_Path || m_Path->count() == 0) co_return;
    while (characterAlive()) {
        const Engine::Vector3 waypoint = m_Path->Item(m_CurrentIndex);
        // Where no mesh is near, the raw waypoint is used so that the walk still has a
        // destination.
        const Engine::Vector3 target = OnMesh(waypoint).value_or(waypoint);
        m_FormationAgent->SetDestination(target);
        while (Engine::Vectors::DistancePlanar(m_FormationAgent->transform().position(), target) > kArrived) {
            // A dead soldier is never set going again: its body would slide on to the next waypoint.
            if (!characterAlive()) co_return;
            if (HeldBack()) {
                // This halts the agent but not this coroutine, which runs under the soldier. The
                // loop therefore keeps polling and lets the agent go again once the hold is
                // lifted.
                StopMoving();
            } else {
                m_FormationAgent->isStopped(false);
                // Replaces the braking value that StopMoving left on the agent.
                m_FormationAgent->acceleration(10);
            }
            co_await Engine::Wait::Seconds(0.1);
        }
        // The index moves past the end before the event is raised, so listeners already see
        // endReached as true.
        if (++m_CurrentIndex >= m_Path->count()) {
            m_EndReached.Raise();
            co_return;
        }
    }
}

PathLocation AllyCharacterMovementPath::pathLocation() const {
    if (!m_Path || m_Path->count() == 0) return PathLocation(0, 0);
    PathSegment segment;
    PathLocation location;
    const Engine::Vector3 at = m_Character ? m_Character->transform().position() : transform().position();
    // At index 0 or past the end the whole path is searched. With 4 waypoints, indices 1 to 3 go
    // on to the segment below instead.
    if (m_CurrentIndex < 1 || m_CurrentIndex >= m_Path->count()) {
        m_Path->GetNearestPoint(at, segment, location);
        return location;
    }
    const PathSegment walked = m_Path->GetSegment(m_CurrentIndex);
    // The position is first projected onto the current segment and only then looked up on the
    // path. A soldier who strays towards another leg of a winding route is thus not placed on that
    // leg.
    m_Path->GetNearestPoint(walked.GetPointOnSegment(walked.GetNearestPoint(at)), segment, location);
    return location;
}

Engine::Task<> AllyCharacterMovementFollow::Movement() {
    while (!m_Target) co_await Engine::Wait::NextFrame();
    while (true) {
        // Sent again every second, so a new target from SetTarget takes effect within about that
        // time.
        m_FormationAgent->SetDestination(*m_Target);
        co_await Engine::Wait::Seconds(1);
    }
}

void AllyCharacterMovementFollow::Describe(Engine::Type<AllyCharacterMovementFollow>& type) {
    type.Name("Kelvo::AllyCharacterMovementFollow").Base<AllyCharacterMovement>();
}

void AllyCharacterMovementStatic::Describe(Engine::Type<AllyCharacterMovementStatic>& type) {
    type.Name("Kelvo::AllyCharacterMovementStatic").Base<AllyCharacterMovement>();
}

void AllyCharacterMovementRandom::Describe(Engine::Type<AllyCharacterMovementRandom>& type) {
    type.Name("Kelvo::AllyCharacterMovementRandom")
        .Base<AllyCharacterMovement>()
        .Field("movementArea", &AllyCharacterMovementRandom::movementArea);
}

Engine::Task<> AllyCharacterMovementRandom::Movement() {
    if (!movementArea) co_return;
    auto& random = Engine::Random::Shared();
    while (characterAlive()) {
        // Read again for each trip, so an area that has moved or been resized is respected from
        // the next pick on.
        const Engine::Bounds area = movementArea->bounds();
        const Engine::Vector3 pick(random.Range(area.min().x, area.max().x), random.Range(area.min().y, area.max().y),
                                   random.Range(area.min().z, area.max().z));
        std::optional<Engine::Vector3> point = OnMesh(pick);
        while (!point) {
            co_await Engine::Wait::NextFrame();
            point = OnMesh(pick);
        }
        m_FormationAgent->SetDestination(*point);
        while (Engine::Vectors::DistancePlanar(m_FormationAgent->transform().position(), *point) > kArrived)
            co_await Engine::Wait::Seconds(0.3);
        // Rests two to four seconds before the next pick.
        co_await Engine::Wait::Seconds(random.Range(2.0f, 4.0f));
    }
}

}  // namespace Kelvo
