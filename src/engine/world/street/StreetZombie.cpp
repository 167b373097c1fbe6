#include "engine/world/street/StreetZombie.h"

#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Descendants.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Engine {

KELVO_REGISTER(StreetZombie);

void StreetZombie::Start() {
    if (Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>()) agent->SetDestination(m_Goal);
    m_Phase = static_cast<float>(gameObject().name().size() % 7);
}

void StreetZombie::Update() {
    if (m_Dead) return;
    Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>();
    if (agent && !agent->hasPath() && agent->isOnNavMesh()) agent->SetDestination(m_Goal);
    if (agent && agent->hasPath() && !agent->pathPending() && agent->remainingDistance() < 0.8f) Confront(*agent);
    float speed = agent ? glm::length(agent->velocity()) : 0;
    m_Phase += Time::deltaTime() * (1.5f + speed * 2.2f);
    m_Lean = 0.2f + 0.1f * std::min(speed, 2.f);
    SwingLimbs();
}

void StreetZombie::Confront(NavMeshAgent& agent) {
    // Arrived: it halts and turns to the player; a stopped agent leaves the turning to this code.
    agent.SetStopped(true);
    Ref<SceneCamera> camera = SceneCamera::main();
    if (!camera) return;
    Vector3 toward = camera->transform().position() - transform().position();
    toward.y = 0;
    if (glm::length(toward) > 1e-3f) transform().SetRotation(Quaternions::LookRotation(glm::normalize(toward)));
}

// TODO(world): the animation system's walk clip takes over from this swing once it is on main.
void StreetZombie::SwingLimbs() {
    struct Swing {
        const char* bone;
        Vector3 base;
        float amplitude;
        float offset;
    };
    static const Swing swings[] = {
        {"Leg_L", {0, 0, 0}, 28, 0},        {"Leg_R", {0, 0, 0}, 28, 3.14159f},  {"Shin_L", {-20, 0, 0}, 18, 1.2f},
        {"Shin_R", {-20, 0, 0}, 18, 4.34f}, {"Arm_L", {-80, 0, -12}, 10, 3.14f}, {"Arm_R", {-75, 0, 12}, 10, 0},
        {"Spine_02", {12, 0, 0}, 3, 0.5f},  {"Head", {15, 0, 10}, 6, 1.0f},
    };
    for (const Swing& swing : swings) {
        Transform* bone = FindDescendant(transform(), swing.bone);
        if (!bone) continue;
        Vector3 angles = swing.base + Vector3(std::sin(m_Phase + swing.offset) * swing.amplitude, 0, 0);
        if (swing.bone[0] == 'S' && swing.bone[1] == 'p') angles.x += m_Lean * 20;
        bone->SetLocalRotation(Quaternions::Euler(angles));
    }
}

Vector3 StreetZombie::aimPoint() const {
    Transform* chest = FindDescendant(const_cast<Transform&>(transform()), "Spine_02");
    return chest ? chest->position() + Vector3(0, 0.1f, 0) : transform().position() + Vector3(0, 1.3f, 0);
}

void StreetZombie::Die(const Vector3& impulse, const Vector3& at) {
    if (m_Dead) return;
    m_Dead = true;
    if (Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (Ref<RagdollComponent> ragdoll = GetComponent<RagdollComponent>()) ragdoll->Fall(impulse, at);
}

}  // namespace Engine
