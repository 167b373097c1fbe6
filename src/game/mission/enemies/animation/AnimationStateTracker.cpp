/*
 * Listens to the state changes of one animator and keeps two flags, one for a matching state and
 * one for a matching sub-machine. Track subscribes, Untrack unsubscribes and clears, and both
 * handlers filter through Matches.
 */
#include "game/mission/enemies/animation/AnimationStateTracker.h"

#include "engine/world/animation/SceneAnimator.h"

namespace Kelvo {

KELVO_REGISTER(AnimationStateTracker);

void AnimationStateTracker::Describe(Engine::Type<AnimationStateTracker>& type) {
    type.Name("Kelvo::AnimationStateTracker")
        .Field("state", &AnimationStateTracker::m_State)
        .Field("stateName", &AnimationStateTracker::stateName)
        .Field("layer", &AnimationStateTracker::layer);
}

void AnimationStateTracker::Track(const Engine::Ref<Engine::SceneAnimator>& animator) {
    // Tracking the same animator again keeps the flags and does not subscribe twice.
    if (m_Animator.Lock() == animator) return;
    Untrack();
    if (!animator) return;
    animator->StateEntered.Add(this, &AnimationStateTracker::OnEntered);
    animator->StateExited.Add(this, &AnimationStateTracker::OnExited);
    m_Animator = animator;
}

void AnimationStateTracker::Untrack() {
    // The animator is held weakly and may be gone already; the flags are cleared either way,
    // without raising Exited.
    if (auto animator = m_Animator.Lock()) {
        animator->StateEntered.Remove(this, &AnimationStateTracker::OnEntered);
        animator->StateExited.Remove(this, &AnimationStateTracker::OnExited);
    }
    m_Animator = {};
    m_IsInState = false;
    m_IsInSubMachine = false;
}

bool AnimationStateTracker::Matches(int changedLayer, std::string_view name) const {
    if (layer >= 0 && changedLayer != layer) return false;
    if (name == stateName) return true;
    // The short name must follow a dot: "Attack" matches "Combat.Attack", where index 13 - 6 - 1 =
    // 6 is the dot, but not "HeavyAttack", where index 4 is 'y'.
    return name.size() > stateName.size() && name.ends_with(stateName) &&
           name[name.size() - stateName.size() - 1] == '.';
}

void AnimationStateTracker::OnEntered(int changedLayer, std::string_view name, bool isMachine) {
    if (!Matches(changedLayer, name)) return;
    (isMachine ? m_IsInSubMachine : m_IsInState) = true;
    // Raised after the flag is set, so handlers already see isPlaying as true.
    Entered.Raise();
}

void AnimationStateTracker::OnExited(int changedLayer, std::string_view name, bool isMachine) {
    if (!Matches(changedLayer, name)) return;
    (isMachine ? m_IsInSubMachine : m_IsInState) = false;
    Exited.Raise();
}

}  // namespace Kelvo
