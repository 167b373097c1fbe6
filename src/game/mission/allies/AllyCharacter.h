#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/player/IPlayerMover.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class EventAggregator;
}
namespace Kelvo::Navigation {
class FormationAgent;
}

namespace Kelvo {

class AllyCharacterAnimator;
class AllyCharacterMovement;
class AttackTarget;
class DestroyableObject;
class DestroyableObjectsTrigger;
class IAllyCharacterBehaviour;
class MissionStartedEvent;
class PathCheckPointRestrictions;
class ZombieSpawner;

/// A friendly soldier on the map: a combatant of the allied side with its own health, that can be stunned, and
/// that ties together its movement, its way of fighting and its animator. In a squad the leader's health stands
/// for all: followers die as it falls, and share the hits it takes.
class AllyCharacter : public Engine::Component,
                      public IGameEntity,
                      public IKillableEntity,
                      public IStunnable,
                      public IMoveOnPath {
public:
    static void Describe(Engine::Type<AllyCharacter>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator);

    ElementType elementType() const { return ElementType::None; }
    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    bool isAlive() const override { return m_IsAlive; }

    Engine::Ref<IPathBasedMover> pathMovement() const override;
    Engine::Ref<PathCheckPointRestrictions> restrictions() const override { return m_Restrictions; }
    float requestedSpeed() const override;
    void requestedSpeed(float value) override;
    Engine::Ref<IPlayerMover> movement() const override;

    void ApplyStun(float time) override;
    bool isStunned() const override { return m_StunTillTime > 0; }
    float remainingStunTime() const override;

    void SetSquadSize(int squadSize);
    bool isFollower() const;
    bool hasFollowers() const;
    Engine::Vector3 velocity() const;
    const Engine::Ref<Navigation::FormationAgent>& formationAgent() const { return m_FormationAgent; }
    const Engine::Ref<AllyCharacterAnimator>& animator() const { return m_Animator; }
    const Engine::Ref<AllyCharacterMovement>& allyMovement() const { return m_AllyCharacterMovement; }
    const Engine::Ref<IAllyCharacterBehaviour>& behaviour() const { return m_Behaviour; }
    const Engine::Ref<DestroyableObjectsTrigger>& destrObjTrigger() const { return m_DestrObjTrigger; }

    /// Shares a hit of the leader's with the squad: one follower dies as the health passes its share, otherwise
    /// a random living one takes its part unless that would leave it at a tenth or less.
    void ShareDamage(const DamageInfo& hit);
    /// Starts acting: the movement and the behaviour, and the squad size for all of the squad.
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FindParts();
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);
    void OnHealthChanged(const std::optional<DamageInfo>& damage);
    Engine::Task<> HoldAttackTargetRotation();
    std::vector<Engine::Ref<AllyCharacter>> LivingFollowers() const;

    Engine::Ref<Navigation::FormationAgent> m_FormationAgent;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<AllyCharacterMovement> m_AllyCharacterMovement;
    Engine::Ref<IAllyCharacterBehaviour> m_Behaviour;
    Engine::Ref<AllyCharacterAnimator> m_Animator;
    Engine::Ref<AttackTarget> m_AttackTarget;
    Engine::Ref<DestroyableObjectsTrigger> m_DestrObjTrigger;
    Engine::Quaternion m_AttackTargetRotation{1, 0, 0, 0};
    float m_StunTillTime = -1;
    bool m_IsAlive = true;
    Engine::Ref<PathCheckPointRestrictions> m_Restrictions;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Disposable m_MissionStartedEvent;
};

}  // namespace Kelvo
