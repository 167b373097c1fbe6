#include "game/mission/enemies/animation/AnimationSupport.h"

#include "engine/core/Log.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"

namespace Kelvo {

KELVO_REGISTER(AnimationSupport);
KELVO_REGISTER(EatingAnimationSupport);
KELVO_REGISTER(RoarAnimationSupport);
KELVO_REGISTER(ThrowAnimationSupport);

void AnimationSupport::Describe(Engine::Type<AnimationSupport>& type) {
    type.Name("Kelvo::AnimationSupport").Base<Engine::Component>();
}

void AnimationSupport::Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) {
    m_Animator = animator;
    m_Enemy = enemy;
}

Engine::Ref<AnimationStateTracker> AnimationSupport::TrackerOf(int state,
                                                               Engine::Ref<AnimationStateTracker>& found) const {
    if (found || !m_Animator) return found;
    found = m_Animator->FindTracker(static_cast<TrackableAnimationState>(state));
    if (!found)
        Engine::Log::Error("{} animator does not have a state tracker for '{}'.", m_Enemy ? m_Enemy->typeName() : "",
                           Engine::TypeOf<TrackableAnimationState>().EnumName(state));
    return found;
}

void EatingAnimationSupport::Describe(Engine::Type<EatingAnimationSupport>& type) {
    type.Name("Kelvo::EatingAnimationSupport").Base<AnimationSupport>();
}

void EatingAnimationSupport::Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) {
    AnimationSupport::Reset(animator, enemy);
    TrackerOf(static_cast<int>(TrackableAnimationState::ZombieEatGarbage), m_EatState);
}

void EatingAnimationSupport::StartEating() {
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetBool("EatingGarbage", true);
}

void EatingAnimationSupport::StopEating() {
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetBool("EatingGarbage", false);
}

bool EatingAnimationSupport::isEating() const { return m_EatState && m_EatState->isPlaying(); }

void RoarAnimationSupport::Describe(Engine::Type<RoarAnimationSupport>& type) {
    type.Name("Kelvo::RoarAnimationSupport").Base<AnimationSupport>();
}

void RoarAnimationSupport::Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) {
    AnimationSupport::Reset(animator, enemy);
    TrackerOf(static_cast<int>(TrackableAnimationState::ZombieRoar), m_RoarState);
}

void RoarAnimationSupport::Roar() {
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetTrigger("Roar");
}

bool RoarAnimationSupport::isRoaring() const { return m_RoarState && m_RoarState->isPlaying(); }

void ThrowAnimationSupport::Describe(Engine::Type<ThrowAnimationSupport>& type) {
    type.Name("Kelvo::ThrowAnimationSupport")
        .Base<AnimationSupport>()
        .Field("projectileContactPoint", &ThrowAnimationSupport::projectileContactPoint)
        .Method("StartReachingFramePlayed", &ThrowAnimationSupport::StartReachingFramePlayed)
        .Method("HitGroundFramePlayed", &ThrowAnimationSupport::HitGroundFramePlayed)
        .Method("RippingFramePlayed", &ThrowAnimationSupport::RippingFramePlayed)
        .Method("StartPushingFramePlayed", &ThrowAnimationSupport::StartPushingFramePlayed)
        .Method("LastPushingFramePlayed", &ThrowAnimationSupport::LastPushingFramePlayed)
        .Method("LastThrowFramePlayed", &ThrowAnimationSupport::LastThrowFramePlayed);
}

void ThrowAnimationSupport::Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) {
    AnimationSupport::Reset(animator, enemy);
    // The skin outlives its thrower: a throw cut short by a death would otherwise bar every later one.
    throwState = ThrowState::Idle;
}

bool ThrowAnimationSupport::RefuseWhileThrowing() const {
    if (IsIdle()) return false;
    Engine::Log::Error("Previous throw hasn't ended. Cannot play throw animation yet.");
    return true;
}

void ThrowAnimationSupport::PickupAndThrow() {
    if (RefuseWhileThrowing()) return;
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) {
        playing->SetTrigger("Throw_Pickup");
        playing->SetTrigger("Throw_Throw");
    }
}

void ThrowAnimationSupport::Pickup() {
    if (RefuseWhileThrowing()) return;
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetTrigger("Throw_Pickup");
}

void ThrowAnimationSupport::AllowThrow() {
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetTrigger("Throw_Throw");
}

void ThrowAnimationSupport::ThrowGrenade() {
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetTrigger("Throw_Grenade");
}

}  // namespace Kelvo
