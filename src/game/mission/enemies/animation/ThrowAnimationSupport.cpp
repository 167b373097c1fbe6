#include "game/mission/enemies/animation/ThrowAnimationSupport.h"

#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"

namespace Kelvo {

KELVO_REGISTER(ThrowAnimationSupport);

void ThrowAnimationSupport::Describe(Engine::Type<ThrowAnimationSupport>& type) {
    type.Name("Kelvo::ThrowAnimationSupport")
        .Base<Engine::Component>()
        .Field("projectileContactPoint", &ThrowAnimationSupport::m_ProjectileContactPoint)
        .Field("contactPointName", &ThrowAnimationSupport::m_ContactPointName)
        .Method("StartReachingFramePlayed", &ThrowAnimationSupport::StartReachingFramePlayed)
        .Method("HitGroundFramePlayed", &ThrowAnimationSupport::HitGroundFramePlayed)
        .Method("RippingFramePlayed", &ThrowAnimationSupport::RippingFramePlayed)
        .Method("StartPushingFramePlayed", &ThrowAnimationSupport::StartPushingFramePlayed)
        .Method("LastPushingFramePlayed", &ThrowAnimationSupport::LastPushingFramePlayed)
        .Method("LastThrowFramePlayed", &ThrowAnimationSupport::LastThrowFramePlayed);
}

Engine::Ref<Engine::Transform> ThrowAnimationSupport::projectileContactPoint() const {
    if (m_ProjectileContactPoint) return m_ProjectileContactPoint;
    return Engine::Ref<Engine::Transform>(Engine::FindDescendant(transform(), m_ContactPointName));
}

Engine::Ref<Engine::SceneAnimator> ThrowAnimationSupport::animator() const {
    return GetComponent<Engine::SceneAnimator>();
}

void ThrowAnimationSupport::SetTrigger(const char* name) const {
    if (auto moves = animator()) moves->SetTrigger(name);
}

void ThrowAnimationSupport::PickupAndThrow() {
    if (!IsIdle()) return;
    SetTrigger("Throw_Pickup");
    SetTrigger("Throw_Throw");
}

void ThrowAnimationSupport::Pickup() {
    if (!IsIdle()) return;
    SetTrigger("Throw_Pickup");
}

void ThrowAnimationSupport::AllowThrow() { SetTrigger("Throw_Throw"); }

void ThrowAnimationSupport::ThrowGrenade() { SetTrigger("Throw_Grenade"); }

}  // namespace Kelvo
