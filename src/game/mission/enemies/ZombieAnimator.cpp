/*
 * Turns what an enemy does into parameters, triggers and layer weights of the scene animator on
 * the same object, and reports attack frames and attack ends back through an event and callbacks.
 * `Reset` has to begin each life: it sets the owner, picks a controller, clears the state kept
 * between frames and only then ties the trackers to the animator. After that `Update` carries the
 * owner's movement speed and the effect layer's weight over every frame, while attacks, hits,
 * stuns and jumps arrive as separate calls. The state trackers tell it which animation state is
 * playing or has just been left, which is how a standing attack and the crawl are followed.
 */
#include "game/mission/enemies/ZombieAnimator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/animation/AnimationSupport.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"

namespace Kelvo {

KELVO_REGISTER(ZombieAnimator);

// The strings stand apart from the C++ names, so renaming a member does not change them, and
// whatever looks a field or method up by name depends on the string.
void ZombieAnimator::Describe(Engine::Type<ZombieAnimator>& type) {
    type.Name("Kelvo::ZombieAnimator")
        .Base<Engine::Component>()
        .Field("animatorControllerVariants", &ZombieAnimator::m_AnimatorControllerVariants)
        .Field("supportedAnimations", &ZombieAnimator::m_SupportedAnimations)
        .Owned("animStateTrackers", &ZombieAnimator::m_AnimStateTrackers)
        .Method("DealDamage", &ZombieAnimator::DealDamage)
        .Method("AttackEnd", &ZombieAnimator::AttackEnd)
        .Method("Jump", &ZombieAnimator::Jump)
        .Method("Fall", &ZombieAnimator::Fall)
        .Method("Step", &ZombieAnimator::Step);
}

Engine::Ref<Engine::SceneAnimator> ZombieAnimator::animator() const { return GetComponent<Engine::SceneAnimator>(); }

void ZombieAnimator::SetFloat(std::string_view name, float value) const {
    if (auto playing = animator()) playing->SetFloat(name, value);
}

void ZombieAnimator::SetBool(std::string_view name, bool value) const {
    if (auto playing = animator()) playing->SetBool(name, value);
}

void ZombieAnimator::SetTrigger(std::string_view name) const {
    if (auto playing = animator()) playing->SetTrigger(name);
}

// Reads give 0 until a controller is bound, the same answer as for a parameter that is really 0.
float ZombieAnimator::GetFloat(std::string_view name) const {
    auto playing = animator();
    return playing && playing->animator() ? playing->GetFloat(name) : 0.f;
}

bool ZombieAnimator::GetBool(std::string_view name) const {
    auto playing = animator();
    return playing && playing->animator() && playing->GetBool(name);
}

void ZombieAnimator::Start() { FindTrackers(); }

void ZombieAnimator::FindTrackers() {
    auto playing = animator();
    for (const auto& tracker : m_AnimStateTrackers)
        if (tracker) tracker->Track(playing);
}

// The first tracker of the state wins. Without one the result is empty, and callers such as
// `isCrawlingAnimPlaying` take that as not playing.
Engine::Ref<AnimationStateTracker> ZombieAnimator::FindTracker(TrackableAnimationState state) const {
    for (const auto& tracker : m_AnimStateTrackers)
        if (tracker && tracker->state() == state) return tracker;
    return {};
}

void ZombieAnimator::Reset(const Engine::Ref<Zombie>& zombie, float /*attackDuration*/) {
    m_Owner = zombie;
    // The watch is dropped before anything else changes, so leaving an attack state while the
    // controller is swapped cannot call the previous life's callback. Stopping the routines
    // likewise ends a moving attack without its callback.
    StopWatchingAttack();
    StopAllRoutines();
    SetEnabled(true);
    auto scene = animator();
    if (scene) {
        if (!m_AnimatorControllerVariants.empty()) {
            const auto pick = static_cast<size_t>(
                Engine::Random::Shared().Range(0, static_cast<int>(m_AnimatorControllerVariants.size())));
            // A controller that is already set is kept, which spares a repeated bind when the pick
            // falls on the same variant.
            if (scene->controllerPath() != m_AnimatorControllerVariants[pick]) {
                scene->SetController(m_AnimatorControllerVariants[pick]);
                scene->Bind();
            }
        }
        // A life may begin before the skin's first frame: the controller is read now so the settings below hold.
        if (!scene->animator()) scene->Bind();
        scene->SetEnabled(true);
    }
    if (scene) {
        scene->SetSpeed(1);
        scene->Rebind();
    }
    m_IsLevitating = false;
    m_Stunned = false;
    m_Frozen = false;
    m_DeltaMovementSpeed = 0;
    SetFloat("MoveAnimSpeed", 0);
    SetFloat("RunValue", Engine::Random::Shared().Range(0.f, 1.f));
    m_EffectLayerWeight = 0;
    FindZoneBones();
    // The search runs only while the list is empty, so supports listed in the data take precedence
    // and a reused body does not search again.
    if (m_SupportedAnimations.empty()) m_SupportedAnimations = gameObject().GetComponents<AnimationSupport>();
    for (const auto& support : m_SupportedAnimations)
        if (support) support->Reset(Engine::Ref<ZombieAnimator>(this), zombie);
    // The skin outlives its thrower: a throw cut short by a death would otherwise bar every later one.
    if (auto throwing = GetComponent<ThrowAnimationSupport>()) throwing->Reset();
    // This comes last because the binding above may have changed the controller the trackers
    // follow.
    FindTrackers();
}

// Pairs each hit zone with the bone of the same name, looking among the ragdoll's limbs first and
// then among all descendants. A bone once found is kept for later lives, and a zone without one is
// passed over by `Hit`.
void ZombieAnimator::FindZoneBones() {
    auto ragdoll = GetComponent<Ragdoll>();
    for (HitZone& zone : m_HitZones) {
        if (zone.bone) continue;
        if (ragdoll)
            for (const auto& limb : ragdoll->limbs())
                if (limb->bone && limb->bone->gameObject().name() == zone.hitZone) {
                    zone.bone = limb->bone;
                    break;
                }
        if (!zone.bone)
            if (Engine::Transform* found = Engine::FindDescendant(transform(), zone.hitZone))
                zone.bone = Engine::Ref<Engine::Transform>(found);
    }
}

void ZombieAnimator::Update() {
    auto playing = animator();
    // A frozen animator has speed 0, so the smoothed parameters and layer weights hold still until
    // `Freeze(false)` sets the speed back to 1.
    if (!m_Owner || !playing || playing->speed() <= 0) return;
    UpdateAnimator();
}

// Divides the speed by the body's scale, since a larger body covers more ground with the same
// stride: a velocity of 3 at scale 1.5 animates as 2. A scale of 0, which would divide by zero,
// counts as 1.
Engine::Vector3 ZombieAnimator::BodyRelativeVelocity() const {
    const auto& movement = m_Owner ? m_Owner->movement() : nullptr;
    if (!movement) return Engine::Vector3(0);
    const float scale = m_Owner->transform().localScale().x;
    return movement->velocity() / (scale != 0 ? scale : 1.f);
}

void ZombieAnimator::UpdateAnimator() {
    const float speed = glm::length(BodyRelativeVelocity());
    const float current = GetFloat("MoveAnimSpeed");
    // The parameter itself holds the smoothed value from frame to frame, and
    // `m_DeltaMovementSpeed` holds its rate of change. Writing 0 to the parameter, as a standing
    // attack does, therefore makes the smoothing start again from there.
    SetFloat("MoveAnimSpeed",
             Engine::Mathf::SmoothDamp(current, speed, m_DeltaMovementSpeed, 0.2f, Engine::Time::deltaTime(),
                                       std::numeric_limits<float>::infinity()));
    FollowEffectLayer();
}

void ZombieAnimator::FollowEffectLayer() {
    auto playing = animator();
    if (!playing || playing->layerCount() <= EffectLayerIndex) return;
    const float weight = playing->GetLayerWeight(EffectLayerIndex);
    // Each frame covers a share of the remaining gap: from 0 towards 1 with frames of 0.05 s, the
    // weight goes to 0.4 and then 0.64. The clamp keeps frames longer than 0.125 s from
    // overshooting the target.
    const float k = std::clamp(Engine::Time::deltaTime() * 8, 0.f, 1.f);
    playing->SetLayerWeight(EffectLayerIndex, weight + (m_EffectLayerWeight - weight) * k);
}

// A standing attack ends for the caller when its tracked state is left, a moving one when its
// timed routine has run out. Only the standing one brings the movement animation to 0.
void ZombieAnimator::Attack(bool stopMove, std::function<void()> onAttackEnded) {
    if (!stopMove) {
        StartRoutine(AttackOnTheMove(std::move(onAttackEnded)));
        return;
    }
    if (onAttackEnded) WatchAttackExit(std::move(onAttackEnded));
    SetFloat("AttackValue", Engine::Random::Shared().Range(0.f, 1.f));
    SetTrigger("StartAttack");
    // A trigger stays set until a transition uses it, so one left over from an earlier
    // `DealDamage` is cleared before it can cut this swing short.
    if (auto playing = animator()) playing->ResetTrigger("AttackFinished");
    SetFloat("MoveAnimSpeed", 0);
}

void ZombieAnimator::WatchAttackExit(std::function<void()> onAttackEnded) {
    StopWatchingAttack();
    m_OnAttackExit = std::move(onAttackEnded);
    for (const auto& tracker : m_AnimStateTrackers) {
        if (!tracker || tracker->state() != TrackableAnimationState::ZombieAttack) continue;
        tracker->Exited.Add(this, [this] {
            // Once, on the first attack state left.
            auto ended = std::move(m_OnAttackExit);
            // The watch is closed before the callback runs, because the callback may start another
            // attack, and closing afterwards would wipe out the new watch. The callback was moved
            // out first since closing also clears the member.
            StopWatchingAttack();
            if (ended) ended();
        });
        m_WatchedAttackTrackers.push_back(tracker);
    }
}

// Drops the pending callback without calling it, so an attack that is replaced or reset never
// reports its end.
void ZombieAnimator::StopWatchingAttack() {
    for (const auto& tracker : m_WatchedAttackTrackers) tracker->Exited.RemoveAll(this);
    m_WatchedAttackTrackers.clear();
    m_OnAttackExit = nullptr;
}

Engine::Task<> ZombieAnimator::AttackOnTheMove(std::function<void()> onAttackEnded) {
    SetTrigger("AttackOnRun");
    // The animator needs a frame to act on the trigger before the attack layer can give the
    // durations of the new state and its transition.
    co_await Engine::Wait::NextFrame();
    auto playing = animator();
    if (playing && playing->layerCount() > AttackLayerIndex) {
        const float stateDuration = playing->currentStateDuration(AttackLayerIndex);
        const float fadeIn = playing->transitionDuration(AttackLayerIndex);
        // The legs keep their stride: the swing blends in over the upper body and out again.
        for (float elapsed = 0; elapsed < fadeIn; elapsed += Engine::Time::deltaTime()) {
            playing->SetLayerWeight(AttackLayerIndex, elapsed / fadeIn);
            co_await Engine::Wait::NextFrame();
        }
        playing->SetLayerWeight(AttackLayerIndex, 1);
        const float fadeOut = playing->transitionDuration(AttackLayerIndex);
        // The hold is what the two fades leave of the state: 1.2 s with fades of 0.2 and 0.3 holds
        // for 0.7 s. If the fades are longer than the state, there is no hold.
        co_await Engine::Wait::Seconds(std::max(stateDuration - fadeIn - fadeOut, 0.f));
        for (float elapsed = 0; elapsed < fadeOut; elapsed += Engine::Time::deltaTime()) {
            playing->SetLayerWeight(AttackLayerIndex, 1 - elapsed / fadeOut);
            co_await Engine::Wait::NextFrame();
        }
        // The layer stays on: it rests in its empty state, and a standing swing plays on it too.
        playing->SetLayerWeight(AttackLayerIndex, 1);
    }
    if (onAttackEnded) onAttackEnded();
}

void ZombieAnimator::DealDamage() {
    AttackDamageFramePlayed.Raise();
    SetTrigger("AttackFinished");
}

// Finds the zone whose bone is nearest to the hit and plays the flinch for its area. With no bones
// found the first zone stands in, and with no zones nothing plays and the name is empty. The name
// comes back even when the flinch itself is refused.
std::string ZombieAnimator::Hit(const Engine::Vector3& hitPosition) {
    if (m_HitZones.empty()) return {};
    const HitZone* zone = &m_HitZones.front();
    float nearest = std::numeric_limits<float>::max();
    for (const HitZone& candidate : m_HitZones) {
        if (!candidate.bone) continue;
        const float distance = glm::distance(candidate.bone->position(), hitPosition);
        if (distance < nearest) nearest = distance, zone = &candidate;
    }
    Hit(zone->area);
    return zone->hitZone;
}

float ZombieAnimator::Hit(float value) {
    const auto now = static_cast<float>(Engine::Time::time());
    // For `m_HitHardAfter` seconds after a hard hit no flinch plays, and -1 tells the caller so.
    // Such hits are not recorded either.
    if (now - m_LastHardHit < m_HitHardAfter) return -1;
    m_HitTimes.push_back(now);
    // More than the limit of hits since the newest one older than the window makes this one hard; that entry
    // takes the current time, so the burst is counted afresh.
    float hard = 0;
    for (size_t i = m_HitTimes.size(); i-- > 0;) {
        if (now - m_HitTimes[i] <= m_HitHardAfter) continue;
        m_HitTimes[i] = now;
        // The difference counts the hits newer than this entry, the current one included. With a
        // limit of 3, an old entry followed by 4 recent hits gives 4 and makes the hit hard.
        if (static_cast<int>(m_HitTimes.size() - 1 - i) > m_HardHitsLimit) {
            m_LastHardHit = now;
            hard = 0.5f;
        }
        break;
    }
    // The hard part, the area and a coin toss add up to one value: for area 0 a light hit gives
    // 0.01 or 0.25, a hard one 0.51 or 0.75.
    const float hitValue = hard + value + (Engine::Random::Shared().Range(0.f, 1.f) > 0.5f ? 0.01f : 0.25f);
    SetTrigger("Hit");
    SetFloat("HitValue", hitValue);
    return hitValue;
}

void ZombieAnimator::Stun(bool stunned, float cycleOffset) {
    m_Stunned = stunned;
    SetFloat("BaseSpeed", stunned ? 0.f : 1.f);
    // While the crawl plays, a stun changes only the base speed; the effect layer's target and the
    // `Stunned` parameter stay as they were.
    if (isCrawlingAnimPlaying()) return;
    m_EffectLayerWeight = stunned ? 1.f : 0.f;
    SetFloat("StunnedCycleOffset", cycleOffset);
    SetBool("Stunned", stunned);
}

void ZombieAnimator::Freeze(bool freeze) {
    m_Frozen = freeze;
    if (auto playing = animator()) playing->SetSpeed(freeze ? 0.f : 1.f);
}

void ZombieAnimator::Crawl() { SetBool("IsCrawling", true); }

void ZombieAnimator::StopCrawling() { SetBool("IsCrawling", false); }

// Tells whether crawling has been asked for; `isCrawlingAnimPlaying` tells whether the animator
// has reached that state.
bool ZombieAnimator::isTryingToCrawl() const { return GetBool("IsCrawling"); }

bool ZombieAnimator::isCrawlingAnimPlaying() const {
    auto tracker = FindTracker(TrackableAnimationState::ZombieCrawl);
    return tracker && tracker->isPlaying();
}

// Fences use the negative values: 1.5 high gives -1, and 1.3 or lower gives -0.5. Other drops give
// 0 below 0.5 and the random value from there on.
float ZombieAnimator::JumpOffValue(OffMeshLinkState state, float height, float random) {
    if (state == OffMeshLinkState::FenceDown) return height > 1.3f ? -1.f : -0.5f;
    return height < 0.5f ? 0.f : random;
}

// Off a fence the height picks a fixed step, each upper bound excluded: 0.4 gives 0, 0.8 gives
// 0.261, 1.2 gives 0.511 and 1.5 gives 1.
float ZombieAnimator::JumpOnValue(OffMeshLinkState state, float height) {
    if (state == OffMeshLinkState::FenceUp) return height > 1.3f ? -1.f : -0.5f;
    if (height < 0.5f) return 0;
    if (height < 1) return 0.261f;
    if (height < 1.5f) return 0.511f;
    return 1;
}

void ZombieAnimator::JumpOff(OffMeshLinkState state, float height) {
    // The value is set before the trigger, so it is already in place when the jump's transition
    // starts.
    SetFloat("JumpValue", JumpOffValue(state, height, Engine::Random::Shared().Range(0.25f, 1.f)));
    SetTrigger("JumpOff");
}

void ZombieAnimator::JumpOn(OffMeshLinkState state, float height) {
    SetFloat("JumpValue", JumpOnValue(state, height));
    SetTrigger("JumpOn");
}

void ZombieAnimator::FinishJump() { SetTrigger("FinishJump"); }

void ZombieAnimator::Levitate() {
    m_IsLevitating = true;
    SetBool("IsLevitating", true);
}

void ZombieAnimator::StopLevitate() {
    m_IsLevitating = false;
    SetBool("IsLevitating", false);
}

void ZombieAnimator::RefreshShield(bool refreshing) { SetBool("RefreshingShield", refreshing); }

// Only hands over the two direction values; it neither moves the enemy nor fires a trigger.
void ZombieAnimator::Teleport(float fw, float right) {
    SetFloat("WarpForward", fw);
    SetFloat("WarpRight", right);
}

bool ZombieAnimator::isHitLayerActive() const {
    auto playing = animator();
    return playing && playing->layerCount() > HitLayerIndex && playing->GetLayerWeight(HitLayerIndex) > 0;
}

// Does nothing when the controller has no hit layer, in which case the getter keeps answering
// false.
void ZombieAnimator::isHitLayerActive(bool active) {
    auto playing = animator();
    if (playing && playing->layerCount() > HitLayerIndex) playing->SetLayerWeight(HitLayerIndex, active ? 1.f : 0.f);
}

}  // namespace Kelvo
