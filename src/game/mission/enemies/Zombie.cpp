#include "game/mission/enemies/Zombie.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(Zombie);

bool Zombie::isAlive() const {
    if (!m_Alive) return false;
    auto health = destroyableObject();
    return !health || health->isAlive();
}

Engine::Ref<DestroyableObject> Zombie::destroyableObject() const { return GetComponent<DestroyableObject>(); }

Engine::Vector3 Zombie::targetingColliderPosition() const {
    auto health = destroyableObject();
    return health ? health->GetCenterPosition() : transform().position();
}

void Zombie::OnEnable() {
    if (auto health = destroyableObject()) health->Dead.Add(this, &Zombie::OnDead);
}

void Zombie::OnDisable() {
    if (auto health = destroyableObject()) health->Dead.Remove(this, &Zombie::OnDead);
}

void Zombie::OnDead(const Engine::Ref<DestroyableObject>&, const DamageInfo& damage) {
    Killed.Raise(Engine::Ref<IGameEntity>(this), damage);
}

bool Zombie::TryPush(Engine::Vector3 pushDirection, float pushDistance, float pushDuration,
                     float /*pushCheckObstacleSphereCastRadius*/, int32_t /*pushCheckObstacleMask*/,
                     bool /*obstaclesCollisionCheck*/, bool /*facePushSource*/) {
    if (!m_Alive || pushDistance <= 0 || glm::length(pushDirection) <= 0) return false;
    m_PushLeft = std::max(pushDuration, 0.0001f);
    m_PushVelocity = pushDirection * (pushDistance / m_PushLeft);
    return true;
}

void Zombie::Update() {
    if (m_PushLeft <= 0) return;
    const float step = std::min(Engine::Time::deltaTime(), m_PushLeft);
    m_PushLeft -= step;
    transform().SetPosition(transform().position() + m_PushVelocity * step);
}

}  // namespace Kelvo
