/*
 * Moves agents over a navigation mesh with Detour's crowd steering. Each update hands the enabled
 * agents' settings to the crowd, decides who gives way, runs one crowd step, and lets each agent
 * read back its position and check for arrival. Routes are planned with links, but steering goes
 * only as far as the first link's entry. There the agent waits until its owner calls CompleteLink,
 * which warps it to the exit and plans the rest. Agents refer to the crowd weakly, and their index
 * into it is -1 while they are disabled.
 */
#include "engine/navigation/NavCrowd.h"
#include "engine/core/Vectors.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshState.h"

namespace Engine {

// Detour's crowd together with the table that ties area masks to its limited filter slots. Slots
// are never given back, so the limit counts the different masks used over the crowd's whole life.
struct NavCrowd::State {
    dtCrowd crowd;
    std::array<uint32_t, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks{};
    int filterCount = 0;

    /// The crowd's filter for an area mask; steering filters leave links out, since agents cross them by hand.
    int FilterFor(uint32_t areaMask) {
        for (int i = 0; i < filterCount; ++i)
            if (filterMasks[i] == areaMask) return i;
        if (filterCount == DT_CROWD_MAX_QUERY_FILTER_TYPE) throw std::length_error("too many area masks in one crowd");
        filterMasks[filterCount] = areaMask;
        *crowd.getEditableFilter(filterCount) = NavMesh::State::Filter(areaMask, false);
        return filterCount++;
    }
};

namespace {

// A winner looks no further than this, so it does not steer around the agents that give way to it.
constexpr float WinnerLookAhead = 0.01f;

/// How near an agent must come to a link's entry, or to its goal, to count as there.
float ArrivalRadius(const NavAgentSettings& settings) { return std::max(settings.radius, 0.3f); }

/// How near, in radii, an agent must come to a link's entry to take the link.
constexpr float kLinkTriggerRadii = 2.25f;

}  // namespace

NavCrowd::NavCrowd(Ref<NavMesh> mesh, int capacity)
    : m_Mesh(std::move(mesh)), m_Capacity(capacity), m_State(std::make_unique<State>()) {
    // The 2 is the largest agent radius Detour sizes its neighbour grid and placement search for.
    if (!m_State->crowd.init(capacity, 2, &m_Mesh->state().mesh)) throw std::runtime_error("navigation crowd");
    // ApplyParameters leaves the avoidance type at 0, so changing set 0 changes it for every agent
    // here.
    dtObstacleAvoidanceParams avoidance = *m_State->crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5, avoidance.adaptiveRings = 2, avoidance.adaptiveDepth = 1;
    m_State->crowd.setObstacleAvoidanceParams(0, &avoidance);
}

// The frame step captures `this`, so it has to go first. Agents still held elsewhere then lose
// their index, which would point into a crowd that no longer exists.
NavCrowd::~NavCrowd() {
    LeaveFrame();
    for (const Ref<NavAgent>& agent : m_Agents) agent->m_Index = -1;
}

void NavCrowd::JoinFrame() {
    // The guard makes a second call harmless: the crowd is updated by one step per frame, not two.
    if (m_FrameStep < 0) m_FrameStep = Frame::Add(FramePhase::Update, [this] { Update(Time::deltaTime()); }, -100);
}

void NavCrowd::LeaveFrame() {
    if (m_FrameStep >= 0) Frame::Remove(m_FrameStep);
    m_FrameStep = -1;
}

// The agent is returned even when Enable fails, for example with no mesh nearby or a full crowd.
// It then stays listed but disabled, and Enable can be tried again.
Ref<NavAgent> NavCrowd::CreateAgent(const NavAgentSettings& settings, Vector3 position) {
    Ref<NavAgent> agent = New<NavAgent>();
    agent->m_Crowd = Weak<NavCrowd>(this);
    agent->m_Settings = settings;
    agent->m_Position = position;
    m_Agents.push_back(agent);
    agent->Enable();
    return agent;
}

void NavCrowd::RemoveAgent(const Ref<NavAgent>& agent) {
    // Disabling comes first because it reaches Detour through m_Crowd; with that cleared, the slot
    // in the crowd would stay taken.
    agent->Disable();
    agent->m_Crowd = nullptr;
    std::erase(m_Agents, agent);
}

void NavCrowd::ApplyParameters(NavAgent& agent) {
    const NavAgentSettings& settings = agent.m_Settings;
    dtCrowdAgentParams params{};
    params.radius = settings.radius, params.height = settings.height;
    params.maxAcceleration = settings.acceleration;
    // With no speed allowed, a stopped or crossing agent stays in the crowd, where others still
    // steer around it, but does not drive itself.
    params.maxSpeed = agent.m_Stopped || agent.m_OnLink ? 0 : settings.speed;
    params.collisionQueryRange = settings.radius * 12;
    params.pathOptimizationRange = settings.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (settings.avoidance) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.queryFilterType = (unsigned char)m_State->FilterFor(settings.areaMask);
    params.userData = &agent;
    // Keep the look-ahead a winner was given this frame.
    const dtCrowdAgent* current = m_State->crowd.getAgent(agent.m_Index);
    // The update below replaces all parameters, so the narrowed range has to be carried over. The
    // exact comparison works because GivePriorities stores this very constant.
    if (current->params.collisionQueryRange == WinnerLookAhead) params.collisionQueryRange = WinnerLookAhead;
    m_State->crowd.updateAgentParameters(agent.m_Index, &params);
}

void NavCrowd::GivePriorities() {
    // The crowd avoids every neighbour alike. An agent that outranks every neighbour near it stops looking at
    // them, so only the others steer around it.
    bool mixed = false;
    // Comparing with the first agent is enough to notice a difference. If that agent is disabled
    // this may be set needlessly, but the loop below then leaves every range as it was.
    for (const Ref<NavAgent>& agent : m_Agents)
        mixed |= agent->IsEnabled() && agent->m_Settings.priority != m_Agents.front()->m_Settings.priority;
    for (const Ref<NavAgent>& agent : m_Agents) {
        if (!agent->IsEnabled()) continue;
        dtCrowdAgent& crowdAgent = *m_State->crowd.getEditableAgent(agent->m_Index);
        const float range = agent->m_Settings.radius * 12;
        bool outranksAll = mixed, outranksAny = false;
        for (const Ref<NavAgent>& other : m_Agents) {
            if (!mixed) break;
            if (other == agent || !other->IsEnabled() ||
                Vectors::DistancePlanar(other->m_Position, agent->m_Position) > range)
                continue;
            // The lower number outranks. An agent of priority 10 near others of 50 and 60 stops
            // looking at them; one more neighbour of 10 and it keeps its full range, as equals
            // avoid each other.
            if (other->m_Settings.priority <= agent->m_Settings.priority)
                outranksAll = false;
            else
                outranksAny = true;
        }
        // Without any neighbour in range outranksAny stays false, so a lone agent keeps its full
        // range too.
        crowdAgent.params.collisionQueryRange = outranksAll && outranksAny ? WinnerLookAhead : range;
    }
}

void NavCrowd::Update(float dt) {
    // Written this way the test also turns away a dt that is not a number.
    if (!(dt > 0)) return;
    for (const Ref<NavAgent>& agent : m_Agents)
        if (agent->IsEnabled()) ApplyParameters(*agent);
    // This must follow ApplyParameters, which sets the query ranges it adjusts, and precede the
    // crowd step that uses them.
    GivePriorities();
    m_State->crowd.update(dt, nullptr);
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        const Ref<NavAgent> agent = m_Agents[i];
        if (agent->IsEnabled()) agent->Follow(dt);
    }
}

void NavAgent::Configure(const NavAgentSettings& settings) {
    // Only the area mask can change the route. The other settings reach the crowd with the next
    // update.
    const bool replan = settings.areaMask != m_Settings.areaMask;
    m_Settings = settings;
    if (replan) Plan();
}

void NavAgent::SetAreaMask(uint32_t areaMask) {
    NavAgentSettings settings = m_Settings;
    settings.areaMask = areaMask;
    Configure(settings);
}

// Puts the agent on the mesh near its position and into the crowd, then resumes any destination it
// was given while disabled.
bool NavAgent::Enable() {
    if (IsEnabled()) return true;
    Ref<NavCrowd> crowd = m_Crowd.Lock();
    if (!crowd) return false;
    const auto near = crowd->m_Mesh->SamplePosition(m_Position, std::max(m_Settings.height, 2.f), m_Settings.areaMask);
    if (!near) return false;
    // The steering flags are left out here; Update applies the full set before the crowd's next
    // step.
    dtCrowdAgentParams params{};
    params.radius = m_Settings.radius, params.height = m_Settings.height, params.maxSpeed = m_Settings.speed;
    params.maxAcceleration = m_Settings.acceleration, params.collisionQueryRange = m_Settings.radius * 12;
    params.pathOptimizationRange = m_Settings.radius * 30;
    params.queryFilterType = (unsigned char)crowd->m_State->FilterFor(m_Settings.areaMask);
    const float at[3] = {near->position.x, near->position.y, near->position.z};
    m_Index = crowd->m_State->crowd.addAgent(at, &params);
    if (m_Index < 0) return false;
    m_Position = near->position;
    if (m_HasDestination) Plan();
    return true;
}

// The destination is kept, so enabling the agent again sends it on its way.
void NavAgent::Disable() {
    if (!IsEnabled()) return;
    if (Ref<NavCrowd> crowd = m_Crowd.Lock()) crowd->m_State->crowd.removeAgent(m_Index);
    m_Index = -1;
    m_Velocity = Vector3(0);
}

bool NavAgent::SetDestination(Vector3 destination) {
    // Chasers set their goal every frame; planning again for the same goal would only cost.
    const bool same = m_HasDestination && glm::distance(destination, m_Destination) < 0.01f;
    // The comparison is with the last goal accepted, so small moves add up: in steps of 0.004 the
    // third, 0.012 away, plans anew. A goal whose planning failed is tried again each time.
    if (same && IsEnabled() && m_PathStatus != NavPathStatus::None) return true;
    m_Destination = destination;
    m_HasDestination = true;
    // A disabled agent only stores the goal and reports success; Enable plans it.
    return !IsEnabled() || Plan();
}

// Only the path's last corner is used; the way there is planned afresh.
bool NavAgent::SetPath(const NavPath& path) {
    if (path.status == NavPathStatus::None || path.corners.empty()) return false;
    return SetDestination(path.corners.back());
}

void NavAgent::ResetPath() {
    m_HasDestination = false, m_PathStatus = NavPathStatus::None, m_LinkAhead = -1;
    if (Ref<NavCrowd> crowd = m_Crowd.Lock(); crowd && IsEnabled()) crowd->m_State->crowd.resetMoveTarget(m_Index);
}

// Moves the agent without steering. A disabled one just takes the position, unchecked, and Enable
// looks for the mesh later.
bool NavAgent::Warp(Vector3 position) {
    Ref<NavCrowd> crowd = m_Crowd.Lock();
    if (!IsEnabled() || !crowd) {
        m_Position = position;
        return true;
    }
    const NavMesh::State& mesh = crowd->m_Mesh->state();
    float nearest[3];
    const dtQueryFilter filter = NavMesh::State::Filter(m_Settings.areaMask, false);
    const dtPolyRef ref = mesh.Nearest(position, crowd->m_Mesh->searchExtents, filter, nearest);
    // Nothing has been changed yet, so a failed warp leaves the agent where it was.
    if (!ref) return false;
    dtCrowdAgent& agent = *crowd->m_State->crowd.getEditableAgent(m_Index);
    // Detour's crowd has no teleport, so its agent is reset by hand. The corridor must start at
    // the polygon under the new position, and the old neighbours, corners and velocities would
    // steer it wrongly.
    agent.corridor.reset(ref, nearest);
    agent.boundary.reset();
    agent.partial = false, agent.topologyOptTime = 0, agent.targetReplanTime = 0, agent.nneis = 0, agent.ncorners = 0;
    dtVcopy(agent.npos, nearest);
    dtVset(agent.vel, 0, 0, 0), dtVset(agent.dvel, 0, 0, 0), dtVset(agent.nvel, 0, 0, 0), dtVset(agent.disp, 0, 0, 0);
    agent.desiredSpeed = 0;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    crowd->m_State->crowd.resetMoveTarget(m_Index);
    m_Position = FromDetour(nearest), m_Velocity = Vector3(0);
    m_OnLink.reset();
    m_LinkAhead = -1;
    if (m_HasDestination) Plan();
    return true;
}

// Detour answers a move request over one or more updates. Until then its corners may belong to the
// previous target, so Follow does not test for arrival.
bool NavAgent::pathPending() const {
    Ref<NavCrowd> crowd = m_Crowd.Lock();
    if (!IsEnabled() || !crowd) return false;
    const unsigned char state = crowd->m_State->crowd.getAgent(m_Index)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavAgent::remainingDistance() const {
    if (!m_HasDestination || m_PathStatus == NavPathStatus::None) return 0;
    Ref<NavCrowd> crowd = m_Crowd.Lock();
    if (m_OnLink) return glm::distance(m_OnLink->start, m_OnLink->end) + glm::distance(m_OnLink->end, m_Destination);
    if (!IsEnabled() || !crowd || m_Arrived) return glm::distance(m_Position, m_Destination);
    const dtCrowdAgent& agent = *crowd->m_State->crowd.getAgent(m_Index);
    const Vector3 goal = m_LinkAhead >= 0 ? m_LinkEntry : m_Destination;
    // Detour keeps only the next few corners, so the way is measured along those and then straight
    // to the goal. Legs of 3 and 4 to a link's entry, a link of 2 and 5 beyond it give 14; what
    // lies past the link is a straight line too.
    float distance = 0;
    Vector3 at = m_Position;
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vector3 corner = FromDetour(&agent.cornerVerts[i * 3]);
        distance += glm::distance(at, corner);
        at = corner;
    }
    distance += glm::distance(at, goal);
    if (m_LinkAhead >= 0) distance += glm::distance(m_LinkEntry, m_LinkExit) + glm::distance(m_LinkExit, m_Destination);
    return distance;
}

void NavAgent::CompleteLink() {
    if (!m_OnLink) return;
    // The end is copied because the reset destroys it. Resetting before the warp ends the crossing
    // even if no mesh is found at the exit.
    const Vector3 exit = m_OnLink->end;
    m_OnLink.reset();
    Warp(exit);
}

// Finds a route and gives the crowd its first target. It is run again after each link, so only the
// next link is ever remembered.
bool NavAgent::Plan() {
    Ref<NavCrowd> crowd = m_Crowd.Lock();
    if (!IsEnabled() || !crowd || !m_HasDestination) return false;
    const NavMesh::State& mesh = crowd->m_Mesh->state();
    dtCrowd& steering = crowd->m_State->crowd;
    m_Arrived = false;
    m_LinkAhead = -1;
    if ((m_Settings.areaMask & NavArea::AllAreas) == 0) {
        m_PathStatus = NavPathStatus::None;
        steering.resetMoveTarget(m_Index);
        return false;
    }
    const NavMesh::State::Route route = mesh.FindRoute(
        m_Position, m_Destination, NavMesh::State::Filter(m_Settings.areaMask, true), crowd->m_Mesh->searchExtents);
    m_PathStatus = route.status;
    if (route.status == NavPathStatus::None) {
        steering.resetMoveTarget(m_Index);
        return false;
    }
    // Steering goes as far as the first link on the route; crossing it is the owner's.
    for (int i = 1; i < route.count; ++i) {
        // The search starts at the second polygon because a link's endpoints depend on the polygon
        // it is entered from. For polygons A, B, link, C, the target is the entry point on B.
        const int link = mesh.LinkOfPoly(route.polys[i]);
        if (link < 0) continue;
        float entry[3], exit[3];
        if (dtStatusFailed(
                mesh.mesh.getOffMeshConnectionPolyEndPoints(route.polys[i - 1], route.polys[i], entry, exit)))
            break;
        m_LinkAhead = link, m_LinkEntry = FromDetour(entry), m_LinkExit = FromDetour(exit);
        return steering.requestMoveTarget(m_Index, route.polys[i - 1], entry);
    }
    return steering.requestMoveTarget(m_Index, route.polys[route.count - 1], route.end);
}

// Called for enabled agents right after the crowd step, so the index is valid and the position
// new.
void NavAgent::Follow(float dt) {
    Ref<NavCrowd> crowd = m_Crowd.Lock();
    dtCrowd& steering = crowd->m_State->crowd;
    dtCrowdAgent& agent = *steering.getEditableAgent(m_Index);
    m_Position = FromDetour(agent.npos), m_Velocity = FromDetour(agent.vel);
    if (m_Settings.updateRotation) TurnTowards(m_Velocity, dt);
    if (m_OnLink || !m_HasDestination || m_PathStatus == NavPathStatus::None) return;
    // A link switched off while the agent walks towards it calls for another route.
    if (m_LinkAhead >= 0 && !crowd->m_Mesh->IsLinkEnabled(m_LinkAhead)) {
        Plan();
        return;
    }
    // The entry test ignores height, so this keeps an agent 2 high from taking an entry 3 above
    // its head.
    if (m_LinkAhead >= 0 && ReachedLinkEntry() && std::abs(m_Position.y - m_LinkEntry.y) < m_Settings.height) {
        m_OnLink = NavLinkCrossing{m_LinkAhead, m_LinkEntry, m_LinkExit, crowd->m_Mesh->LinkUser(m_LinkAhead)};
        m_LinkAhead = -1;
        steering.resetMoveTarget(m_Index);
        // Dropping the target does not stop the agent at once; without this it would coast past
        // the entry.
        dtVset(agent.vel, 0, 0, 0), dtVset(agent.dvel, 0, 0, 0), dtVset(agent.nvel, 0, 0, 0);
        m_Velocity = Vector3(0);
        return;
    }
    // With a stopping distance of 0 and a radius of 0.5, a braking agent stops within 0.05 of its
    // goal and one that does not brake within 0.5, as it could otherwise overshoot.
    const float stopAt = m_Settings.autoBraking ? std::max(m_Settings.stoppingDistance, 0.05f)
                                                : std::max(m_Settings.stoppingDistance, ArrivalRadius(m_Settings));
    if (m_LinkAhead < 0 && !m_Arrived && !pathPending() && remainingDistance() <= stopAt) {
        m_Arrived = true;
        steering.resetMoveTarget(m_Index);
    }
}

// For a radius of 0.5 the reach is 1.125; for 0.1 the 0.3 of ArrivalRadius is larger and counts.
bool NavAgent::ReachedLinkEntry() const {
    // Others queueing at the entry, or a wall beside it, can hold an agent just short of it for good; as the crowd's
    // own steering does, one within a few radii of the entry takes the link, and its owner walks it onto the start.
    return Vectors::DistancePlanar(m_Position, m_LinkEntry) <=
           std::max(ArrivalRadius(m_Settings), kLinkTriggerRadii * m_Settings.radius);
}

void NavAgent::TurnTowards(Vector3 heading, float dt) {
    // At a crawl the direction is mostly noise, and the agent would twitch.
    if (glm::length(Vector2(heading.x, heading.z)) < 0.05f) return;
    const Vector3 forward = m_Rotation * Vector3(0, 0, 1);
    const float current = std::atan2(forward.x, forward.z), wanted = std::atan2(heading.x, heading.z);
    // Brings the difference into half a turn either way: from 170 to -170 degrees it is 20, not
    // -340.
    float turn = std::remainder(wanted - current, 2 * glm::pi<float>());
    // At 120 degrees a second and a dt of 0.05 the agent turns by at most 6 degrees.
    const float step = glm::radians(m_Settings.angularSpeed) * dt;
    turn = std::clamp(turn, -step, step);
    // The rotation is rebuilt from the heading alone, so any tilt is lost.
    m_Rotation = glm::angleAxis(current + turn, Vector3(0, 1, 0));
}

}  // namespace Engine
