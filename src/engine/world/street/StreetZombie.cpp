#include "engine/world/street/StreetZombie.h"

#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Engine {

KELVO_REGISTER(StreetZombie);

void StreetZombie::Start() {
    if (Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>()) agent->SetDestination(m_Goal);
}

void StreetZombie::Update() {
    if (m_Dead) return;
    Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>();
    if (agent && !agent->hasPath() && agent->isOnNavMesh()) agent->SetDestination(m_Goal);
    if (agent && agent->hasPath() && !agent->pathPending() && agent->remainingDistance() < 0.8f) Confront(*agent);
    // The blend's parameter is the ground speed in metres a second.
    if (Ref<SceneAnimator> animator = GetComponent<SceneAnimator>())
        animator->SetFloat("MoveAnimSpeed", agent ? glm::length(agent->velocity()) : 0.f);
}

void StreetZombie::Confront(NavMeshAgent& agent) {
    // Arrived: it halts and turns to the player; a stopped agent leaves the turning to this code.
    agent.SetStopped(true);
    Ref<SceneCamera> camera = SceneCamera::main();
    if (!camera) return;
    Vector3 toward = camera->transform().position() - transform().position();
    toward.y = 0;
    if (glm::length(toward) > 1e-3f) transform().SetRotation(Quaternions::LookRotation(glm::normalize(toward)));
    SwingWhenRested();
}

void StreetZombie::SwingWhenRested() {
    if (m_Swinging || Time::time() < m_NextSwing) return;
    Ref<SceneAnimator> animator = GetComponent<SceneAnimator>();
    if (!animator) return;
    animator->SetTrigger("StartAttack");
    m_Swinging = true;
}

void StreetZombie::AttackEnd() {
    m_Swinging = false;
    // Neighbours that arrived together fall out of step: the pause depends on where each one stands.
    float spread = std::fmod(std::abs(transform().position().x * 7.31f + transform().position().z * 3.17f), 1.f);
    m_NextSwing = Time::time() + 1.2 + 1.6 * spread;
}

Vector3 StreetZombie::aimPoint() const {
    Transform* chest = FindDescendant(const_cast<Transform&>(transform()), "Spine_02");
    return chest ? chest->position() + Vector3(0, 0.1f, 0) : transform().position() + Vector3(0, 1.3f, 0);
}

void StreetZombie::Die(const Vector3& impulse, const Vector3& at) {
    if (m_Dead) return;
    m_Dead = true;
    if (Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    // The ragdoll moves the bones from now on.
    if (Ref<SceneAnimator> animator = GetComponent<SceneAnimator>()) animator->SetEnabled(false);
    if (Ref<RagdollComponent> ragdoll = GetComponent<RagdollComponent>()) ragdoll->Fall(impulse, at);
}

}  // namespace Engine
