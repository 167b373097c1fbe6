/*
 * Starts an enemy's throw clips and tracks how far the throw has come. Requests go out as triggers
 * to the `SceneAnimator` on the same object and leave `throwState` alone; the state moves when the
 * clips' events call the registered methods back. The pickup calls look at that state first, so
 * they are refused from the first reaching frame until the last frame of the throw.
 */
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"

#include "engine/core/Log.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

KELVO_REGISTER(ThrowAnimationSupport);

void ThrowAnimationSupport::Describe(Engine::Type<ThrowAnimationSupport>& type) {
    // Clip events find these methods by the registered names, so a name changed here must change
    // in the clips too.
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

Engine::Ref<ThrowAnimationSupport> ThrowAnimationSupport::ForThrower(const Engine::Ref<ZombieSkin>& skin,
                                                                     const Engine::Ref<ZombieAnimator>& animator) {
    auto support = skin ? skin->GetComponentInChildren<ThrowAnimationSupport>() : nullptr;
    if (!support && animator) support = animator->GetComponent<ThrowAnimationSupport>();
    // A life that ended in mid-throw leaves a state such as `Pushing` behind; without the reset
    // each later pickup would be refused.
    if (support)
        support->Reset();
    else
        Engine::Log::Error(
            "This behaviour requires an animator with throwing animation. Some functionality will be missing!");
    return support;
}

Engine::Ref<Engine::Transform> ThrowAnimationSupport::projectileContactPoint() const {
    if (m_ProjectileContactPoint) return m_ProjectileContactPoint;
    // The result is not kept, so the search runs again at each call while no transform is
    // authored.
    return Engine::Ref<Engine::Transform>(Engine::FindDescendant(transform(), m_ContactPointName));
}

Engine::Ref<Engine::SceneAnimator> ThrowAnimationSupport::animator() const {
    return GetComponent<Engine::SceneAnimator>();
}

void ThrowAnimationSupport::SetTrigger(const char* name) const {
    if (auto moves = animator()) moves->SetTrigger(name);
}

bool ThrowAnimationSupport::RefuseWhileThrowing() const {
    if (IsIdle()) return false;
    Engine::Log::Error("Previous throw hasn't ended. Cannot play throw animation yet.");
    return true;
}

void ThrowAnimationSupport::PickupAndThrow() {
    if (RefuseWhileThrowing()) return;
    // With both triggers set the throw needs no further call; `Pickup` sets the first alone and
    // leaves the second to `AllowThrow`.
    SetTrigger("Throw_Pickup");
    SetTrigger("Throw_Throw");
}

void ThrowAnimationSupport::Pickup() {
    if (RefuseWhileThrowing()) return;
    SetTrigger("Throw_Pickup");
}

void ThrowAnimationSupport::AllowThrow() { SetTrigger("Throw_Throw"); }

void ThrowAnimationSupport::ThrowGrenade() { SetTrigger("Throw_Grenade"); }

}  // namespace Kelvo
