/*
 * Keeps an object's transform in step with an agent of the scene's crowd. Enabling calls `Join`,
 * which creates the agent; after that `Update` chooses each frame between joining a new crowd,
 * crossing a link and following the agent. The component's own fields are the lasting copy of the
 * settings: setters write them first and then tell the agent if there is one, so an agent created
 * later starts with the same values. Most movement calls do nothing or return a neutral value
 * while the agent is off the mesh.
 */
#include "engine/world/navigation/NavMeshAgent.h"

#include <limits>
#include <utility>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SceneWorlds.h"
#include "engine/world/navigation/OffMeshLink.h"

namespace Engine {

KELVO_REGISTER(NavMeshAgent);

NavAgentSettings NavMeshAgent::Settings() const {
    NavAgentSettings settings;
    settings.speed = m_Speed;
    settings.acceleration = m_Acceleration;
    settings.angularSpeed = m_AngularSpeed;
    settings.radius = m_Radius;
    settings.height = m_Height;
    settings.stoppingDistance = m_StoppingDistance;
    settings.baseOffset = m_BaseOffset;
    settings.autoBraking = m_AutoBraking;
    settings.updateRotation = m_UpdateRotation;
    settings.avoidance = m_Avoidance;
    settings.priority = m_Priority;
    // The field is 64 bits wide and the cast keeps the low 32, so -1 becomes a mask with every bit
    // set.
    settings.areaMask = static_cast<uint32_t>(m_AreaMask);
    return settings;
}

void NavMeshAgent::OnEnable() {
    // Stays set when `Join` fails, which is what lets `Update` try again.
    m_WantsMesh = true;
    Join();
}

void NavMeshAgent::OnDisable() {
    m_WantsMesh = false;
    // A negative time means no crossing is under way; without the reset, the next link would start
    // partway along.
    m_LinkTime = -1;
    if (m_Agent) m_Agent->Disable();
}

// The new agent gets only the settings and the position. A destination, path or stop set on the
// old one is not carried over.
bool NavMeshAgent::Join() {
    // A crowd agent enables near where it last was; this one belongs where its transform stands now. The
    // surface may also load after this object wakes: the agent joins at its first update then.
    if (m_Agent && m_Crowd) m_Crowd->RemoveAgent(m_Agent);
    m_Crowd = SceneWorlds::CrowdFor(*this);
    m_Agent = m_Crowd ? m_Crowd->CreateAgent(Settings(), transform().position()) : Ref<NavAgent>();
    return m_Agent && m_Agent->IsEnabled();
}

void NavMeshAgent::Update() {
    // Off the mesh, it tries again only when the scene gets a new crowd, not every frame.
    if (m_WantsMesh && !isOnNavMesh() && SceneWorlds::CrowdFor(*this) != m_Crowd) Join();
    if (!isOnNavMesh()) return;
    if (m_Agent->IsOnLink()) {
        if (m_AutoTraverse) CrossLink();
        // Leaves before `FollowAgent`, which would write the agent's position over the point on
        // the link.
        return;
    }
    FollowAgent();
}

// Resting needs both a stop and a speed under 0.001; an agent told to stop but still slowing down
// goes on moving the transform.
void NavMeshAgent::FollowAgent() {
    bool still = glm::length(m_Agent->velocity()) < 1e-3f;
    if (m_Agent->IsStopped() && still) {
        m_Resting = true;
        return;
    }
    // Runs once on leaving rest, and before the position is copied, or the agent's old place would
    // overwrite what other code did to the transform.
    if (std::exchange(m_Resting, false)) AdoptTransform();
    if (m_UpdatePosition) transform().SetPosition(m_Agent->position());
    if (m_UpdateRotation && !still) transform().SetRotation(m_Agent->rotation());
}

void NavMeshAgent::AdoptTransform() {
    // Code turns and moves a resting agent by its transform; walking on, it starts from there instead of
    // snapping back to where it stopped.
    m_Agent->SetRotation(transform().rotation());
    if (m_UpdatePosition && glm::distance(transform().position(), m_Agent->position()) > 0.01f)
        Warp(transform().position());
}

// Moves along the straight line between the link's ends plus a parabola that is 0 at both. With a
// jump height of 0.9, t = 0.25 adds 0.675 and t = 0.5 the full 0.9.
void NavMeshAgent::CrossLink() {
    const std::optional<NavLinkCrossing>& link = m_Agent->currentLink();
    if (m_LinkTime < 0) m_LinkTime = 0;
    m_LinkTime += Time::deltaTime();
    // The cap makes the last step land exactly on the link's end, however long the frame. A
    // duration of 0 or less crosses in one frame.
    float t = m_LinkDuration > 0 ? std::min(1.f, m_LinkTime / m_LinkDuration) : 1.f;
    Vector3 along = link->start + (link->end - link->start) * t;
    along.y += m_JumpHeight * 4 * t * (1 - t);
    transform().SetPosition(along);
    Vector3 heading = link->end - link->start;
    // Flattened so the figure stays upright. A vertical link leaves no heading to normalize, and
    // the rotation is then kept.
    heading.y = 0;
    if (glm::length(heading) > 1e-4f) transform().SetRotation(Quaternions::LookRotation(glm::normalize(heading)));
    // Comes last because `link` refers to the agent's own record, which is not to be read once the
    // link is completed.
    if (t >= 1) CompleteOffMeshLink();
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!isOnOffMeshLink()) return;
    m_LinkTime = -1;
    m_Agent->CompleteLink();
}

std::optional<OffMeshLinkData> NavMeshAgent::currentOffMeshLinkData() const {
    if (!isOnOffMeshLink()) return std::nullopt;
    const NavLinkCrossing& link = *m_Agent->currentLink();
    OffMeshLinkData data{link.start, link.end, {}};
    // `user` is cast without a check, so whatever fills it must store an `OffMeshLink` pointer.
    if (link.user) data.owner = Ref<OffMeshLink>(static_cast<OffMeshLink*>(link.user));
    return data;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    return isOnNavMesh() && m_Agent->SetDestination(destination);
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) m_Agent->ResetPath();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isOnNavMesh()) return false;
    bool placed = m_Agent->Warp(position);
    // Takes the agent's resulting position, not the requested one, so the two agree. A failed warp
    // leaves the transform alone.
    if (placed) transform().SetPosition(m_Agent->position());
    return placed;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (isOnNavMesh()) m_Agent->SetStopped(stopped);
}

Vector3 NavMeshAgent::velocity() const { return isOnNavMesh() ? m_Agent->velocity() : Vector3(0); }
// Off the mesh this is the object's own place, so the distance to it is 0.
Vector3 NavMeshAgent::destination() const { return isOnNavMesh() ? m_Agent->destination() : transform().position(); }

float NavMeshAgent::remainingDistance() const {
    return hasPath() ? m_Agent->remainingDistance() : std::numeric_limits<float>::infinity();
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    if (!hasPath() || !m_Crowd) return {};
    // The base offset is taken off to get back to mesh height: at y 2.5 with an offset of 0.5, the
    // path starts at 2.
    return m_Crowd->mesh()
        ->CalculatePath(m_Agent->position() - Vector3(0, m_BaseOffset, 0), m_Agent->destination(),
                        static_cast<uint32_t>(m_AreaMask))
        .corners;
}

std::optional<int> NavMeshAgent::currentArea() const {
    if (!isOnNavMesh() || !m_Crowd) return std::nullopt;
    return m_Crowd->mesh()->AreaAt(m_Agent->position() - Vector3(0, m_BaseOffset, 0));
}

void NavMeshAgent::SetSpeed(float speed) {
    m_Speed = speed;
    if (m_Agent) m_Agent->SetSpeed(speed);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    m_Acceleration = acceleration;
    if (m_Agent) m_Agent->SetAcceleration(acceleration);
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    m_AngularSpeed = degreesPerSecond;
    if (m_Agent) m_Agent->SetAngularSpeed(degreesPerSecond);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    m_StoppingDistance = distance;
    if (m_Agent) m_Agent->SetStoppingDistance(distance);
}

void NavMeshAgent::SetAutoBraking(bool braking) {
    // An unchanged value returns early, sparing the agent a full `Configure`.
    if (m_AutoBraking == braking) return;
    m_AutoBraking = braking;
    if (m_Agent) m_Agent->Configure(Settings());
}

bool NavMeshAgent::SetPath(const NavPath& path) {
    return isOnNavMesh() && !path.corners.empty() && m_Agent->SetPath(path);
}

void NavMeshAgent::SetRadius(float radius) {
    m_Radius = radius;
    if (m_Agent) m_Agent->Configure(Settings());
}

void NavMeshAgent::SetAreaMask(uint32_t mask) {
    m_AreaMask = mask;
    if (m_Agent) m_Agent->SetAreaMask(mask);
}

void NavMeshAgent::SetAvoidancePriority(int priority) {
    m_Priority = priority;
    if (m_Agent) m_Agent->SetPriority(priority);
}

void NavMeshAgent::SetBaseOffset(float offset) {
    m_BaseOffset = offset;
    if (m_Agent) m_Agent->SetBaseOffset(offset);
}

}  // namespace Engine
