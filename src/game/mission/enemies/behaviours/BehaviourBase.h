#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Kelvo {

class AttackTarget;
class IKillableEntity;

/// The ordinary enemy: it holds a free attack point around the mission's attack target, walks there on the
/// navigation mesh while the point moves with the target, turns to the target, swings, and deals its damage at
/// the swing's damage frame for as long as it stays in range. Out of reach, it looks for a better point.
class BehaviourBase : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<BehaviourBase>& type) {
        type.Name("Kelvo::BehaviourBase").Base<ZombieBehaviour>();
    }
    ~BehaviourBase() override;

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Update() override;
    bool isRegularWalkingZombie() const override { return true; }
    bool standsStillOnPurpose() const override { return InState(kWaitForFreeAttackPoint); }

    bool isAttacking() const;
    float distanceToTargetPoint() const;
    bool attackTargetReached() const;
    bool isInAttackAreaForSecond() const;
    bool isInAttackRange() const;
    float attackRange() const { return m_AttackRange; }
    float pointReachedDistance() const { return m_PointReachedDistance; }
    const Engine::Ref<AttackTarget>& attackTarget() const { return m_AttackTarget; }
    bool canAttackOnRun() const { return m_CanAttackOnRun; }

    static constexpr const char* kWaitForFreeAttackPoint = "WaitForFreeAttackPoint";
    static constexpr const char* kNavigation = "NavigationRoutine";
    static constexpr const char* kPrepareForAttack = "PrepareForAttack";
    static constexpr const char* kAttack = "AttackRoutine";

protected:
    /// Which attack points this kind may take; empty for any.
    virtual std::function<bool(const AttackTargetPoint&)> attackPointsFilter() const { return {}; }
    virtual Engine::Task<> AttackRoutine();
    virtual Engine::Task<> NavigationRoutine();
    virtual void PerformAttack();
    virtual void OnZombieDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    void FindBetterAttackTarget();
    Engine::Task<> RecomputingPath();
    void SwitchToNavigation();
    void SwitchToAttack();
    /// A kind that must stand to strike, even at a target on a moving stage.
    void canAttackOnRun(bool value) { m_CanAttackOnRun = value; }
    /// The next frame that finds the target reached starts an attack again.
    void ClearAttackTargetReached() { m_AttackTargetReached = false; }

private:
    Engine::Task<> WaitForFreeAttackPoint();
    Engine::Task<> PrepareForAttack();
    void OnAttackDamageFramePlayed() { PerformAttack(); }
    void Unsubscribe();
    void SwitchToPrepare();
    bool IsInView(const AttackTargetPoint& candidate) const;
    Engine::Ref<AttackTargetPoint> ReserveNearPoint() const;
    bool FollowsLeaderWithPoint() const;
    Engine::Task<> AttackOnTheRun();

    Engine::Ref<AttackTarget> m_AttackTarget;
    bool m_AttackTargetReached = false;
    bool m_AttackAreaReached = false;
    double m_AttackAreaReachedTime = 0;
    bool m_CanAttackOnRun = false;
    bool m_AttackEnded = true;
    Engine::Vector3 m_AttackPosition{0};
    float m_AttackRange = 2.75f;
    float m_PointReachedDistance = 0.43f;
};

/// A walking attacker with a setup of its own kind.
template <class TSetup>
using BehaviourBaseOf = ZombieBehaviourOf<TSetup, BehaviourBase>;
/// A walking attacker with a setup and spawn data.
template <class TSetup, class TSpawnData>
using BehaviourBaseWithSpawnDataOf = ZombieBehaviourWithSpawnDataOf<TSetup, TSpawnData, BehaviourBase>;

}  // namespace Kelvo
