#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

class ZombieAnimator;
class ZombieSkin;

/// The throwing moves of an enemy's skin: it reaches down, rips a projectile from the ground, lifts it, pushes it
/// away and recovers. The clips' events move its state, which the throwing behaviours follow; it sits beside the
/// skin's animator, so the events reach it by name.
class ThrowAnimationSupport : public Engine::Component {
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
    /// The throwing moves of a throwing enemy's new life, on its skin or else beside its animator, back to idle.
    /// None, with an error, when it has none: its throws then never come.
    static Engine::Ref<ThrowAnimationSupport> ForThrower(const Engine::Ref<ZombieSkin>& skin,
                                                         const Engine::Ref<ZombieAnimator>& animator);

    /// Picks up and throws at once; refused while a throw runs.
    void PickupAndThrow();
    /// Picks up and holds until allowed to throw; refused while a throw runs.
    void Pickup();
    void AllowThrow();
    /// Throws what the hand holds already.
    void ThrowGrenade();
    /// Back to idle for a new life of the skin.
    void Reset() { throwState = ThrowState::Idle; }

    bool IsIdle() const { return throwState == ThrowState::Idle; }
    bool IsLifting() const { return throwState == ThrowState::StartLifting; }
    bool IsPushing() const { return throwState == ThrowState::Pushing; }
    bool IsRecovering() const { return throwState == ThrowState::Recovering; }
    /// Where the held projectile sits: the authored transform, or the skin's node of the authored name.
    Engine::Ref<Engine::Transform> projectileContactPoint() const;

    ThrowState throwState = ThrowState::Idle;

    // Clip events.
    void StartReachingFramePlayed() { throwState = ThrowState::Reaching; }
    void HitGroundFramePlayed() { throwState = ThrowState::PickUpContact; }
    void RippingFramePlayed() { throwState = ThrowState::StartLifting; }
    void StartPushingFramePlayed() { throwState = ThrowState::Pushing; }
    void LastPushingFramePlayed() { throwState = ThrowState::Recovering; }
    void LastThrowFramePlayed() { throwState = ThrowState::Idle; }

private:
    Engine::Ref<Engine::SceneAnimator> animator() const;
    void SetTrigger(const char* name) const;
    bool RefuseWhileThrowing() const;

    Engine::Ref<Engine::Transform> m_ProjectileContactPoint;
    std::string m_ContactPointName = "projectileContact";
};

}  // namespace Kelvo
