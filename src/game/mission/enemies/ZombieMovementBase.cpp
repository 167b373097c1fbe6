#include "game/mission/enemies/ZombieMovementBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

KELVO_REGISTER(ZombieMovementBase);
KELVO_REGISTER(ZombieMovementWalk);

void ZombieMovementBase::Describe(Engine::Type<ZombieMovementBase>& type) { type.Name("Kelvo::ZombieMovementBase"); }

void ZombieMovementBase::Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
                              Engine::Ref<ZombieType> kind) {
    m_Zombie = zombie;
    m_Agent = std::move(agent);
    m_ZombieType = std::move(kind);
    m_FreezeCommands = 0;
    m_PushLeft = 0;
    m_WasOnLink = false;
    canRotateWhenMoves = true;
    if (m_Agent) {
        m_Agent->SetBaseOffset(0);
        m_Agent->SetStopped(false);
    }
}

void ZombieMovementBase::animator(Engine::Ref<ZombieAnimator> value) {
    if (m_Animator) m_Animator->Jumped.Remove(this, &ZombieMovementBase::OnAnimatorJumped);
    m_Animator = std::move(value);
    if (m_Animator) m_Animator->Jumped.Add(this, &ZombieMovementBase::OnAnimatorJumped);
}

void ZombieMovementBase::UpdateMovement() {
    auto owner = zombie();
    if (!m_Agent || !owner) return;
    const float base = m_ZombieType ? m_ZombieType->movementSpeed : 1.2f;
    m_Agent->SetSpeed(base * owner->speedMultiplier());
    StepPush();
    // A link's start is remembered so that a drop's height is known when the enemy lands.
    const bool onLink = m_Agent->isOnOffMeshLink();
    if (onLink && !m_WasOnLink) m_LinkStart = owner->transform().position();
    if (!onLink && m_WasOnLink) Jumped.Raise(true, m_LinkStart, owner->transform().position());
    m_WasOnLink = onLink;
}

void ZombieMovementBase::StepPush() {
    if (m_PushLeft <= 0) return;
    auto owner = zombie();
    const float step = std::min(Engine::Time::deltaTime(), m_PushLeft);
    m_PushLeft -= step;
    const Engine::Vector3 next = owner->transform().position() + m_PushVelocity * step;
    if (m_Agent && m_Agent->isOnNavMesh())
        m_Agent->Warp(next);
    else
        owner->transform().SetPosition(next);
}

void ZombieMovementBase::NavigationSetTarget(Engine::Vector3 position) {
    if (m_Agent && m_Agent->isOnNavMesh()) m_Agent->SetDestination(position);
}

void ZombieMovementBase::Die() {
    m_PushLeft = 0;
    if (m_Agent && m_Agent->isOnNavMesh()) m_Agent->ResetPath();
}

void ZombieMovementBase::Destroy() { animator(nullptr); }

void ZombieMovementBase::StopMoving() {
    if (m_Agent && m_Agent->isOnNavMesh()) m_Agent->SetStopped(true);
}

void ZombieMovementBase::Resume() {
    if (isFrozen() || !m_Agent) return;
    if (!m_Agent->enabled()) m_Agent->SetEnabled(true);
    if (m_Agent->isOnNavMesh()) m_Agent->SetStopped(false);
}

void ZombieMovementBase::FreezeMovement(bool freeze, bool /*switchLeader*/) {
    if (freeze) {
        if (m_FreezeCommands++ == 0) StopMoving();
        return;
    }
    if (m_FreezeCommands == 0) return;
    if (--m_FreezeCommands == 0) Resume();
}

bool ZombieMovementBase::PushTowards(Engine::Vector3 direction, float distance, float duration,
                                     bool isFacingPushSource) {
    auto owner = zombie();
    direction.y = 0;
    if (!canBePushed || !owner || distance <= 0 || glm::length(direction) <= 1e-5f) return false;
    direction = glm::normalize(direction);
    m_PushLeft = std::max(duration, 0.0001f);
    m_PushVelocity = direction * (distance / m_PushLeft);
    if (isFacingPushSource) owner->transform().SetRotation(Engine::Quaternions::LookRotation(-direction));
    return true;
}

void ZombieMovementBase::NavigationSetPriority(int priority) {
    if (!m_Agent || isInFormation()) return;
    const float x = (m_Agent->radius() - 0.25f) * 4;
    const int spare = x < 0 ? 100 : static_cast<int>(std::ceil(100 * (1 - std::min(x, 1.f))));
    m_Agent->SetAvoidancePriority(priority + spare);
}

Engine::Vector3 ZombieMovementBase::velocity() const {
    if (!m_Agent || !m_Agent->isOnNavMesh()) return Engine::Vector3(0);
    return m_Agent->velocity();
}

bool ZombieMovementBase::isMoving() const {
    const Engine::Vector3 v = velocity();
    return glm::dot(v, v) > 1e-30f;
}

bool ZombieMovementBase::canStop() const {
    if (!m_Agent || !m_Agent->isOnNavMesh()) return true;
    const auto area = m_Agent->currentArea();
    return !area || *area == 0 || *area == 1;
}

void ZombieMovementBase::OnAnimatorJumped() {}

}  // namespace Kelvo
