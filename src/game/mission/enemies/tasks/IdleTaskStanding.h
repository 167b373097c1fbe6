#pragma once
#include "game/mission/enemies/tasks/IdleTaskBase.h"

namespace Kelvo {

class EatingAnimationSupport;

/// Keeps an enemy standing with its back more or less to the player, awake, asleep on the ground or eating now
/// and then, until the player comes near, a shot or a hit provokes it, or it has idled long enough. Waking, it
/// wakes the standing friends near it.
class IdleTaskStanding : public IdleTaskBase<StandIdleTaskParams> {
public:
    using IdleTaskBase::IdleTaskBase;
    Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const override;
    void ForceEnd() override;
    bool wasProvoked() const { return m_WasProvoked; }
    bool isSleeping() const { return m_Sleeping; }
    bool isEating() const { return m_TimeToEat < 0; }

protected:
    void Start() override;

private:
    Engine::Task<> Idle();
    bool WantsToWake() const;
    void RunMealClock(float pause);
    void WakeUp();
    void StopEatingAndGetUp();

    Engine::Ref<EatingAnimationSupport> m_EatAnimation;
    bool m_WasProvoked = false;
    bool m_Sleeping = false;
    bool m_WillEat = false;
    float m_TimeToEat = 0;
};

}  // namespace Kelvo
