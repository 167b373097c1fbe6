#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

class AnimationStateTracker;
class Zombie;
class ZombieAnimator;

/// An optional set of animations on a skin, readied with the animator for each life.
class AnimationSupport : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimationSupport>& type);
    virtual void Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy);

protected:
    /// The animator's tracker of the state; found once and kept, or logged as missing.
    Engine::Ref<AnimationStateTracker> TrackerOf(int state, Engine::Ref<AnimationStateTracker>& found) const;

    Engine::Ref<ZombieAnimator> m_Animator;
    Engine::Ref<Zombie> m_Enemy;
};

/// Eating garbage off the ground, for idle enemies.
class EatingAnimationSupport : public AnimationSupport {
public:
    static void Describe(Engine::Type<EatingAnimationSupport>& type);
    void Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) override;
    void StartEating();
    void StopEating();
    bool isEating() const;

private:
    Engine::Ref<AnimationStateTracker> m_EatState;
};

/// A roar, for enemies that call others or rage.
class RoarAnimationSupport : public AnimationSupport {
public:
    static void Describe(Engine::Type<RoarAnimationSupport>& type);
    void Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) override;
    void Roar();
    bool isRoaring() const;

private:
    Engine::Ref<AnimationStateTracker> m_RoarState;
};

/// Picking something up and throwing it: each stage of the throw clips is marked by a frame event.
class ThrowAnimationSupport : public AnimationSupport {
public:
    enum class ThrowState : int32_t {
        Idle = 0,
        Reaching = 1,
        PickUpContact = 2,
        StartLifting = 3,
        Pushing = 4,
        Recovering = 5
    };

    static void Describe(Engine::Type<ThrowAnimationSupport>& type);
    /// A throw cut short by a death leaves the next life of the skin ready to throw.
    void Reset(const Engine::Ref<ZombieAnimator>& animator, const Engine::Ref<Zombie>& enemy) override;
    void PickupAndThrow();
    void Pickup();
    void AllowThrow();
    void ThrowGrenade();
    bool IsIdle() const { return throwState == ThrowState::Idle; }
    bool IsLifting() const { return throwState == ThrowState::StartLifting; }
    bool IsPushing() const { return throwState == ThrowState::Pushing; }
    bool IsRecovering() const { return throwState == ThrowState::Recovering; }

    // Clip events.
    void StartReachingFramePlayed() { throwState = ThrowState::Reaching; }
    void HitGroundFramePlayed() { throwState = ThrowState::PickUpContact; }
    void RippingFramePlayed() { throwState = ThrowState::StartLifting; }
    void StartPushingFramePlayed() { throwState = ThrowState::Pushing; }
    void LastPushingFramePlayed() { throwState = ThrowState::Recovering; }
    void LastThrowFramePlayed() { throwState = ThrowState::Idle; }

    /// Where the held projectile sits.
    Engine::Ref<Engine::Transform> projectileContactPoint;
    ThrowState throwState = ThrowState::Idle;

private:
    bool RefuseWhileThrowing() const;
};

inline void Describe(Engine::EnumType<ThrowAnimationSupport::ThrowState>& type) {
    KELVO_ENUM_VALUES(type, ThrowAnimationSupport::ThrowState, Idle, Reaching, PickUpContact, StartLifting, Pushing,
                      Recovering);
}

}  // namespace Kelvo
