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

}  // namespace Kelvo
