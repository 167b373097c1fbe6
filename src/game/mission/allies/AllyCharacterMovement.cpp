/*
 * Ties a soldier to the formation agent that carries him, and handles the squad, nearby enemies
 * and death for the different kinds of walk. Init takes the agent from the soldier, builds the
 * squad if a formation is set, subscribes to the soldier's events and then calls StartMoving,
 * which launches the derived class's Movement as a routine. Detection events maintain the list of
 * close enemies that a walk can consult. Movement cannot begin before Init, because until then
 * there is neither soldier nor agent; OnDestroy takes the subscriptions back.
 */
#include "game/mission/allies/AllyCharacterMovement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/formation/FormationAgent.h"

namespace Kelvo {

void AllyCharacterMovement::Describe(Engine::Type<AllyCharacterMovement>& type) {
    type.Name("Kelvo::AllyCharacterMovement")
        .Base<Engine::Component>()
        .Interface<IPlayerMover>()
        .Field("m_Formation", &AllyCharacterMovement::m_Formation)
        .Field("m_Followers", &AllyCharacterMovement::m_Followers)
        .Field("m_Speed", &AllyCharacterMovement::m_Speed);
}

Engine::Vector3 AllyCharacterMovement::velocity() const {
    return m_FormationAgent ? m_FormationAgent->velocity() : Engine::Vector3(0);
}

float AllyCharacterMovement::angularSpeed() const { return m_FormationAgent ? m_FormationAgent->angularSpeed() : 120; }

bool AllyCharacterMovement::characterAlive() const { return m_Character && m_Character->isAlive(); }

// May be called before Init: the value is stored, and Init hands it to the agent later.
void AllyCharacterMovement::speed(float value) {
    m_Speed = value;
    if (m_Formation) m_Formation->SetupSpeed(value);
    if (m_FormationAgent) m_FormationAgent->speed(value);
}

void AllyCharacterMovement::Init(Engine::Ref<AllyCharacter> character) {
    m_Character = std::move(character);
    m_FormationAgent = m_Character->formationAgent();
    if (m_FormationAgent) m_FormationAgent->speed(m_Speed);
    if (m_Formation) MakeSquad();
    m_Character->Killed.Add(this, &AllyCharacterMovement::OnKilled);
    if (const auto& trigger = m_Character->destrObjTrigger()) {
        trigger->ObjectDetected.Add(this, &AllyCharacterMovement::OnObjectDetected);
        trigger->ObjectLost.Add(this, &AllyCharacterMovement::OnObjectLost);
        // Detection starts after both handlers are attached, so the first objects found are not
        // missed.
        trigger->StartDetecting();
    }
    m_Initialised = true;
    StartMoving();
}

void AllyCharacterMovement::MakeSquad() {
    // The squad works on its own copy, so the speed set below does not alter the formation record
    // it was given.
    m_Formation = Engine::CloneRecord(m_Formation);
    if (!m_FormationAgent) return;
    m_FormationAgent->formation(m_Formation);
    m_FormationAgent->SetLeader();
    m_Formation->SetupSpeed(m_Speed);
    for (const auto& follower : m_Followers) {
        if (!follower) continue;
        // A follower without an agent gets no place in the formation, but its movement is still
        // told who leads it.
        if (follower->formationAgent()) m_FormationAgent->AddFollower(follower->formationAgent(), false);
        if (follower->allyMovement()) follower->allyMovement()->m_Leader = Engine::Ref<AllyCharacterMovement>(this);
    }
}

void AllyCharacterMovement::StartMoving() {
    if (!m_FormationAgent || !m_Character) return;
    m_FormationAgent->acceleration(15);
    m_FormationAgent->isStopped(false);
    // A routine that is still running is kept, since two at once would send the agent competing
    // destinations.
    if (!m_MovementRoutine.IsRunning()) m_MovementRoutine = m_Character->StartRoutine(Movement());
}

void AllyCharacterMovement::StopMoving() {
    if (m_FormationAgent) {
        // The high value lets the agent shed its speed almost at once; StartMoving sets 15 again.
        m_FormationAgent->acceleration(1000);
        m_FormationAgent->isStopped(true);
    }
    StopAllRoutines();
}

void AllyCharacterMovement::OnKilled(const Engine::Ref<IKillableEntity>& /*entity*/,
                                     const std::optional<DamageInfo>& damage) {
    // Followers die with their leader, and the death is attributed to the source of his damage, or
    // to an empty reference if no damage was recorded.
    for (const auto& follower : m_Followers)
        if (follower && follower->destroyableObject())
            follower->destroyableObject()->Suicide(damage ? damage->damageFrom : Engine::Ref<IGameEntity>());
    if (m_FormationAgent && !m_FormationAgent->isLeader()) m_FormationAgent->Disable();
    StopMoving();
}

void AllyCharacterMovement::OnObjectDetected(const Engine::Ref<DestroyableObject>& object,
                                             const Engine::Vector3& /*at*/) {
    if (object && object->owner().As<Zombie>()) m_AliensInCloseRange.push_back(object);
}

void AllyCharacterMovement::OnObjectLost(const Engine::Ref<DestroyableObject>& object) {
    // Objects that were filtered out on detection are not in the list, so losing them changes
    // nothing.
    std::erase(m_AliensInCloseRange, object);
}

void AllyCharacterMovement::Unsubscribe() {
    if (!m_Initialised || !m_Character) return;
    m_Character->Killed.Remove(this, &AllyCharacterMovement::OnKilled);
    if (const auto& trigger = m_Character->destrObjTrigger()) {
        trigger->ObjectDetected.Remove(this, &AllyCharacterMovement::OnObjectDetected);
        trigger->ObjectLost.Remove(this, &AllyCharacterMovement::OnObjectLost);
    }
}

void AllyCharacterMovement::OnDestroy() { Unsubscribe(); }

}  // namespace Kelvo
