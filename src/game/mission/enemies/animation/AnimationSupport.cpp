/*
 * Drives the optional eating and roaring animations of a skin. Reset stores the animator and the
 * enemy and looks up the state tracker; after that, requests go out as controller parameters and
 * the answers come back from the tracker. Before Reset, requests do nothing and the answers are
 * false.
 */
#include "game/mission/enemies/animation/AnimationSupport.h"

#include "engine/core/Log.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"

namespace Kelvo {

KELVO_REGISTER(AnimationSupport);
KELVO_REGISTER(EatingAnimationSupport);
KELVO_REGISTER(RoarAnimationSupport);

void AnimationSupport::Describe(Engine::Type<AnimationSupport>& type) {
    type.Name("Kelvo::AnimationSupport").Base<Engine::Component>();
}

void AnimationSupport::Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) {
    m_Animator = animator;
    m_Enemy = enemy;
}

Engine::Ref<AnimationStateTracker> AnimationSupport::TrackerOf(int state,
                                                               Engine::Ref<AnimationStateTracker>& found) const {
    // A tracker once found is kept through later Resets, so a support belongs with one animator.
    if (found || !m_Animator) return found;
    found = m_Animator->FindTracker(static_cast<TrackableAnimationState>(state));
    // A miss is not remembered, so it is looked up and logged again at the next Reset.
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
    // Looked up here so that a missing tracker is logged when the skin is readied, not when the
    // enemy first eats.
    TrackerOf(static_cast<int>(TrackableAnimationState::ZombieEatGarbage), m_EatState);
}

void EatingAnimationSupport::StartEating() {
    // The parameter holds until StopEating clears it.
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetBool("EatingGarbage", true);
}

void EatingAnimationSupport::StopEating() {
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetBool("EatingGarbage", false);
}

// Tells what plays, not what was asked for: it can still be false just after StartEating and true
// just after StopEating, until the controller changes state.
bool EatingAnimationSupport::isEating() const { return m_EatState && m_EatState->isPlaying(); }

void RoarAnimationSupport::Describe(Engine::Type<RoarAnimationSupport>& type) {
    type.Name("Kelvo::RoarAnimationSupport").Base<AnimationSupport>();
}

void RoarAnimationSupport::Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) {
    AnimationSupport::Reset(animator, enemy);
    TrackerOf(static_cast<int>(TrackableAnimationState::ZombieRoar), m_RoarState);
}

void RoarAnimationSupport::Roar() {
    // There is no call to end a roar; isRoaring turns false when the controller leaves the tracked
    // state.
    if (auto playing = m_Animator ? m_Animator->animator() : nullptr) playing->SetTrigger("Roar");
}

bool RoarAnimationSupport::isRoaring() const { return m_RoarState && m_RoarState->isPlaying(); }

}  // namespace Kelvo
