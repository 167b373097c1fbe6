/*
 * Joins an allied soldier's health, movement, behaviour and stun. Awake gathers the parts,
 * subscribes to health and mission events and hands the soldier to the spawner. OnMissionStarted
 * then initialises the movement and the behaviour and passes on the squad size. During play, a
 * leader's health changes lead to ShareDamage, which hurts or kills followers, and Update ends a
 * stun when its time is up. OnDestroy takes back the subscriptions made in Awake.
 */
#include "game/mission/allies/AllyCharacter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/allies/AllyCharacterAnimator.h"
#include "game/mission/allies/AllyCharacterMovement.h"
#include "game/mission/allies/IAllyCharacterBehaviour.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(AllyCharacter);

void AllyCharacter::Describe(Engine::Type<AllyCharacter>& type) {
    type.Name("Kelvo::AllyCharacter")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<IKillableEntity>()
        .Interface<IStunnable>()
        .Interface<IMove>()
        .Interface<IMoveOnPath>()
        .Field("m_AttackTarget", &AllyCharacter::m_AttackTarget)
        .Field("m_DestrObjTrigger", &AllyCharacter::m_DestrObjTrigger);
}

// Has to run before Awake, which uses both services; either may be absent, and its step is then
// skipped.
void AllyCharacter::Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator) {
    m_ZombieSpawner = std::move(spawner.value);
    m_EventAggregator = std::move(eventAggregator.value);
}

void AllyCharacter::Awake() {
    m_Restrictions = Engine::New<PathCheckPointRestrictions>();
    m_DestroyableObject = GetComponent<DestroyableObject>();
    m_FormationAgent = GetComponent<Navigation::FormationAgent>();
    FindParts();
    if (m_DestroyableObject) {
        m_DestroyableObject->Dead.Add(this, &AllyCharacter::OnDead);
        m_DestroyableObject->HealthChanged.Add(this, &AllyCharacter::OnHealthChanged);
    }
    if (m_EventAggregator)
        m_MissionStartedEvent =
            m_EventAggregator->Subscribe<MissionStartedEvent>(this, &AllyCharacter::OnMissionStarted);
    // Comes last so that the spawner receives a soldier whose parts and health handlers are
    // already in place.
    if (m_ZombieSpawner) m_ZombieSpawner->SpawnEntity(Engine::Ref<IGameEntity>(this));
}

// Fills only the gaps, so a second call at mission start leaves the parts already found alone.
void AllyCharacter::FindParts() {
    // A map may give a soldier its movement after the soldier's own parts have woken.
    if (!m_AllyCharacterMovement) m_AllyCharacterMovement = GetComponent<AllyCharacterMovement>();
    if (!m_Behaviour) m_Behaviour = GetComponent<IAllyCharacterBehaviour>();
    if (!m_Animator) m_Animator = GetComponentInChildren<AllyCharacterAnimator>();
}

void AllyCharacter::OnDestroy() {
    m_MissionStartedEvent.Dispose();
    // The health component must not keep handlers that point to a destroyed soldier.
    if (m_DestroyableObject) {
        m_DestroyableObject->Dead.Remove(this, &AllyCharacter::OnDead);
        m_DestroyableObject->HealthChanged.Remove(this, &AllyCharacter::OnHealthChanged);
    }
}

void AllyCharacter::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // A soldier inactive at this moment gets none of the steps below, neither the initialisation
    // nor the rotation hold.
    if (!gameObject().activeInHierarchy()) return;
    FindParts();
    if (m_AllyCharacterMovement) {
        m_AllyCharacterMovement->Init(Engine::Ref<AllyCharacter>(this));
        // The behaviour is initialised after the movement, and not at all without one.
        if (m_Behaviour) m_Behaviour->Init(Engine::Ref<AllyCharacter>(this));
        if (hasFollowers()) {
            // The leader counts itself, so three followers make a squad of 4; empty entries in the
            // list count too.
            const int squad = static_cast<int>(m_AllyCharacterMovement->followers().size()) + 1;
            for (const auto& follower : m_AllyCharacterMovement->followers())
                if (follower) follower->SetSquadSize(squad);
            SetSquadSize(squad);
        }
    }
    StartRoutine(HoldAttackTargetRotation());
}

Engine::Task<> AllyCharacter::HoldAttackTargetRotation() {
    // The enemies' places around the soldier must not turn with it.
    co_await Engine::Wait::Seconds(1);
    if (!m_AttackTarget) co_return;
    // The world rotation is taken once, after the wait, and written back every frame to cancel the
    // soldier's own turning.
    m_AttackTargetRotation = m_AttackTarget->transform().rotation();
    while (true) {
        m_AttackTarget->transform().SetRotation(m_AttackTargetRotation);
        co_await Engine::Wait::NextFrame();
    }
}

void AllyCharacter::SetSquadSize(int squadSize) {
    if (m_Behaviour) m_Behaviour->SetSquadSize(squadSize);
}

bool AllyCharacter::isFollower() const { return m_AllyCharacterMovement && m_AllyCharacterMovement->leader(); }

bool AllyCharacter::hasFollowers() const {
    return m_AllyCharacterMovement && !m_AllyCharacterMovement->followers().empty();
}

Engine::Vector3 AllyCharacter::velocity() const {
    return m_FormationAgent ? m_FormationAgent->velocity() : Engine::Vector3(0);
}

Engine::Ref<IPathBasedMover> AllyCharacter::pathMovement() const {
    return m_AllyCharacterMovement.As<IPathBasedMover>();
}

float AllyCharacter::requestedSpeed() const { return m_AllyCharacterMovement ? m_AllyCharacterMovement->speed() : 0; }

void AllyCharacter::requestedSpeed(float value) {
    if (m_AllyCharacterMovement) m_AllyCharacterMovement->speed(value);
}

Engine::Ref<IPlayerMover> AllyCharacter::movement() const { return m_AllyCharacterMovement.As<IPlayerMover>(); }

// Stops the behaviour only when a stun begins. A further stun replaces the end time instead of
// adding to it: 3 seconds given at time 10 end at 13, but 1 more second given at 11 moves the end
// to 12.
void AllyCharacter::ApplyStun(float time) {
    if (!isStunned() && m_Behaviour) m_Behaviour->Stop();
    m_StunTillTime = Engine::Time::floatTime() + time;
}

// Negative when no stun is active, because the end time then holds -1.
float AllyCharacter::remainingStunTime() const { return m_StunTillTime - Engine::Time::floatTime(); }

void AllyCharacter::Update() {
    if (m_StunTillTime <= 0 || Engine::Time::floatTime() < m_StunTillTime) return;
    // Back to the mark for no stun, so the behaviour restarts once per stun and not on every
    // frame.
    m_StunTillTime = -1;
    if (m_Behaviour) m_Behaviour->RestartBehaviour();
}

void AllyCharacter::OnDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& damage) {
    if (!m_IsAlive) return;
    // Cleared before the call so that listeners already see the soldier as dead; a repeated death
    // report stops at the check above.
    m_IsAlive = false;
    RaiseKilled(damage);
}

void AllyCharacter::OnHealthChanged(const std::optional<DamageInfo>& damage) {
    // Changes that carry no damage details are not shared. The follower test also guarantees the
    // movement that ShareDamage and LivingFollowers use unchecked.
    if (damage && hasFollowers()) ShareDamage(*damage);
}

std::vector<Engine::Ref<AllyCharacter>> AllyCharacter::LivingFollowers() const {
    std::vector<Engine::Ref<AllyCharacter>> living;
    for (const auto& follower : m_AllyCharacterMovement->followers())
        if (follower && follower->destroyableObject() && follower->destroyableObject()->isAlive())
            living.push_back(follower);
    return living;
}

void AllyCharacter::ShareDamage(const DamageInfo& hit) {
    const std::vector<Engine::Ref<AllyCharacter>> living = LivingFollowers();
    if (living.empty() || !m_DestroyableObject || m_DestroyableObject->maxHP() <= 0) return;
    // Takes the whole follower list, not just the living, plus the leader.
    const float squad = static_cast<float>(m_AllyCharacterMovement->followers().size() + 1);
    const auto& picked =
        living[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(living.size())))];
    // In a squad of 4 with three followers living, one dies once the leader is below 0.75 health,
    // the next below 0.5 and the last below 0.25. Each call kills one at most, even if a hit
    // passes two of these marks.
    if (m_DestroyableObject->healthRatio() < static_cast<float>(living.size()) / squad) {
        picked->destroyableObject()->Suicide(hit.damageFrom);
        return;
    }
    // The hit as a fraction of the leader's full health, scaled by squad size: 10 damage on 200 HP
    // in a squad of 4 gives 0.2, which costs a follower with 100 HP 20 points.
    const float share = hit.damageAmount / m_DestroyableObject->maxHP() * squad;
    const auto& health = picked->destroyableObject();
    // A follower at 0.25 would be left with 0.05 here, so it is spared; no other follower is tried
    // in its place.
    if (health->healthRatio() - share <= 0.1f) return;
    DamageInfo part;
    part.damageAmount = share * health->maxHP();
    // The follower sees its leader as the source, whereas the suicide above passes on the original
    // one.
    part.damageFrom = Engine::Ref<IGameEntity>(this);
    health->DoDamage(part);
}

}  // namespace Kelvo
