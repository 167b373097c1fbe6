#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/OffMeshLinkState.h"
#include "game/mission/enemies/animation/AnimationStateTracker.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

class AnimationSupport;
class Zombie;

/// The enemy's side of its skin's animator: it turns walking, swings, hits, stuns, crawling, jumps, levitation,
/// shield refreshes and warps into the controller's parameters, and the clips' events into the enemy's events.
/// It sits beside the skin's animator, so the clips' events reach it by name.
class ZombieAnimator : public Engine::Component {
public:
    static constexpr int BaseLayerIndex = 0;
    static constexpr int HitLayerIndex = 1;
    static constexpr int EffectLayerIndex = 2;
    static constexpr int AttackLayerIndex = 3;

    /// A body zone that hits are told apart by: a bone, and the flinch it blends to.
    struct HitZone {
        std::string hitZone;
        float area = 0;
        Engine::Ref<Engine::Transform> bone;
    };

    static void Describe(Engine::Type<ZombieAnimator>& type);

    /// Readies the animator for a new life of an enemy; the attack duration is the kind's, for the record.
    virtual void Reset(const Engine::Ref<Zombie>& zombie, float attackDuration);
    /// Starts a swing. Standing, `onAttackEnded` runs once when an attack state is left; on the move, once the
    /// blended swing is over.
    void Attack(bool stopMove, std::function<void()> onAttackEnded);
    /// Flinches at the zone nearest the hit and returns that zone's name ("Head" without bones).
    virtual std::string Hit(const Engine::Vector3& hitPosition);
    /// The flinch for a zone's area; a burst of hits makes it a hard one. Returns the "HitValue" played, or a
    /// negative number when the enemy is still reeling from a hard hit and plays none.
    float Hit(float value);
    void Stun(bool stunned, float cycleOffset);
    void Freeze(bool freeze);
    void Crawl();
    void StopCrawling();
    bool isTryingToCrawl() const;
    bool isCrawlingAnimPlaying() const;
    /// The take-off of a drop (or of the far side of a fence) and of a climb, by the height to cover.
    void JumpOff(OffMeshLinkState state, float height);
    void JumpOn(OffMeshLinkState state, float height);
    void FinishJump();
    /// The "JumpValue" that picks the clip for each.
    static float JumpOffValue(OffMeshLinkState state, float height, float random);
    static float JumpOnValue(OffMeshLinkState state, float height);
    void Levitate();
    void StopLevitate();
    bool isLevitating() const { return m_IsLevitating; }
    void RefreshShield(bool refreshing);
    /// The warp's direction, forward and to the right.
    void Teleport(float fw, float right);
    bool isHitLayerActive() const;
    void isHitLayerActive(bool active);

    const std::vector<Engine::Ref<AnimationSupport>>& supportedAnimations() const { return m_SupportedAnimations; }
    template <class T>
    Engine::Ref<T> GetSupport() const {
        for (const auto& support : m_SupportedAnimations)
            if (auto typed = support.template As<T>()) return typed;
        return {};
    }
    const std::vector<Engine::Ref<AnimationStateTracker>>& animStateTrackers() const { return m_AnimStateTrackers; }
    /// The first tracker of the state; none when the controller marks no such state.
    Engine::Ref<AnimationStateTracker> FindTracker(TrackableAnimationState state) const;
    const Engine::Ref<Zombie>& owner() const { return m_Owner; }
    const std::vector<HitZone>& hitZones() const { return m_HitZones; }
    /// The skin's animator, which plays the controller.
    Engine::Ref<Engine::SceneAnimator> animator() const;

    /// The swing's damage frame.
    Engine::Event<> AttackDamageFramePlayed;
    /// A jump clip's take-off.
    Engine::Event<> Jumped;

    // Clip events.
    void DealDamage();
    void AttackEnd() {}
    void Jump() { Jumped.Raise(); }
    void Fall() {}
    /// Footfalls are counted by the distance walked, not by the clip.
    void Step() {}

protected:
    void Start() override;
    void Update() override;
    /// The frame's work while an owner plays the animator.
    virtual void UpdateAnimator();
    /// The movement's velocity in the body's own scale.
    Engine::Vector3 BodyRelativeVelocity() const;
    void FollowEffectLayer();
    void SetFloat(std::string_view name, float value) const;
    void SetBool(std::string_view name, bool value) const;
    void SetTrigger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

private:
    void FindTrackers();
    void FindZoneBones();
    Engine::Task<> AttackOnTheMove(std::function<void()> onAttackEnded);
    void WatchAttackExit(std::function<void()> onAttackEnded);
    void StopWatchingAttack();

    std::vector<std::string> m_AnimatorControllerVariants;
    Engine::Ref<Zombie> m_Owner;
    std::vector<Engine::Ref<AnimationSupport>> m_SupportedAnimations;
    std::vector<Engine::Ref<AnimationStateTracker>> m_AnimStateTrackers;
    std::vector<HitZone> m_HitZones{
        {"Head", 0, {}}, {"Hip", 1.01f, {}}, {"Arm_L", 1.01f, {}}, {"Arm_R", 1.01f, {}}, {"Spine_03", 1.01f, {}}};
    float m_DeltaMovementSpeed = 0;
    float m_EffectLayerWeight = 0;
    float m_HitHardAfter = 0.5f;
    int m_HardHitsLimit = 3;
    float m_LastHardHit = -1e9f;
    /// Kept across lives of the skin, like the last hard hit.
    std::vector<float> m_HitTimes;
    bool m_IsLevitating = false;
    bool m_Stunned = false;
    bool m_Frozen = false;
    std::function<void()> m_OnAttackExit;
    std::vector<Engine::Ref<AnimationStateTracker>> m_WatchedAttackTrackers;
};

}  // namespace Kelvo
