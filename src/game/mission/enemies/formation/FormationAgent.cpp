#include "game/mission/enemies/formation/FormationAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/mission/enemies/formation/Formation.h"

namespace Kelvo::Navigation {

KELVO_REGISTER(FormationAgent);
KELVO_REGISTER(Formation);

namespace {
constexpr float kFollowPeriod = 0.25f;
constexpr float kCatchUpDistance = 3;
}  // namespace

void FormationAgent::Awake() { m_Agent = GetComponent<Engine::NavMeshAgent>(); }

void FormationAgent::speed(float value) {
    m_Speed = value;
    if (m_Agent) m_Agent->SetSpeed(value);
}

float FormationAgent::acceleration() const { return m_Agent ? m_Agent->acceleration() : 0; }
void FormationAgent::acceleration(float value) {
    if (m_Agent) m_Agent->SetAcceleration(value);
}
bool FormationAgent::isStopped() const { return m_Agent && m_Agent->isStopped(); }
void FormationAgent::isStopped(bool stopped) {
    if (m_Agent) m_Agent->SetStopped(stopped);
}
float FormationAgent::angularSpeed() const { return m_Agent ? m_Agent->angularSpeed() : 120; }
Engine::Vector3 FormationAgent::velocity() const { return m_Agent ? m_Agent->velocity() : Engine::Vector3(0); }
Engine::Vector3 FormationAgent::position() const { return transform().position(); }

void FormationAgent::SetDestination(Engine::Vector3 destination) {
    if (m_Agent && m_Agent->isOnNavMesh()) m_Agent->SetDestination(destination);
}

void FormationAgent::SetLeader() {
    m_IsLeader = true;
    m_Leader = {};
    m_Index = 0;
}

void FormationAgent::AddFollower(const Engine::Ref<FormationAgent>& follower, bool place) {
    if (!follower) return;
    m_Followers.push_back(follower);
    follower->m_Leader = Engine::Ref<FormationAgent>(this);
    follower->m_Index = static_cast<int>(m_Followers.size());
    follower->m_Formation = m_Formation;
    if (m_Formation) follower->speed(m_Speed);
    if (place && follower->m_Agent) follower->m_Agent->Warp(follower->PlaceBehindLeader());
}

void FormationAgent::Disable() {
    if (m_Leader) std::erase(m_Leader->m_Followers, Engine::Ref<FormationAgent>(this));
    m_Leader = {};
    m_Index = 0;
}

Engine::Vector3 FormationAgent::PlaceBehindLeader() const {
    const Engine::Transform& lead = m_Leader->transform();
    const float spacing = m_Formation ? m_Formation->spacing : 1.4f;
    const float side = (m_Index % 2 == 0 ? 1.0f : -1.0f) * 0.6f;
    return lead.position() - lead.forward() * (spacing * static_cast<float>((m_Index + 1) / 2)) + lead.right() * side;
}

void FormationAgent::Update() {
    if (!m_Leader || Engine::Time::time() < m_NextFollow) return;
    m_NextFollow = static_cast<float>(Engine::Time::time()) + kFollowPeriod;
    const Engine::Vector3 place = PlaceBehindLeader();
    if (m_Formation && m_Agent)
        m_Agent->SetSpeed(glm::distance(place, position()) > kCatchUpDistance ? m_Formation->catchUpSpeed
                                                                              : m_Formation->fullSpeed);
    SetDestination(place);
}

}  // namespace Kelvo::Navigation
