/*
 * Keeps an enemy waiting by storing movement orders instead of passing them on, until something
 * sets it off. While m_Chansing is false, NavigationSetTarget and SetPath only record the
 * destination; Chase raises the flag and replays what was recorded. Both the countdown in Notice,
 * run from UpdateMovement, and the health event lead to StartChasing, which also wakes the idle
 * members of the same formation. Init has to run first, as it resets this state and subscribes to
 * the health event.
 */
#include "game/mission/enemies/movement/ZombieMovementIdle.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(ZombieMovementIdle);

namespace {

std::optional<Engine::Vector3> AttackTargetPosition(const Zombie& zombie) {
    auto setting = zombie.map() ? zombie.map()->missionSetting() : nullptr;
    auto target = setting ? setting->attackTarget() : nullptr;
    if (!target) return std::nullopt;
    return target->transform().position();
}

}  // namespace

void ZombieMovementIdle::Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
                              Engine::Ref<ZombieType> kind) {
    // Lets go of the object from an earlier Init, so that its event cannot reach this movement and
    // a repeated Init does not subscribe twice.
    Unsubscribe();
    ZombieMovementBase::Init(zombie, std::move(agent), std::move(kind));
    m_DestinationPos = Engine::Vector3(0);
    m_Chansing = false;
    m_SetPath = false;
    m_SensePlayer = false;
    m_NoticeTimer = 5;
    m_SenseTimer = m_NoticeTimer;
    if (!zombie) return;
    m_Player = zombie->map() ? zombie->map()->playerController() : nullptr;
    // The behaviour has no point yet when its life begins: it then turns its back on the target itself.
    const Engine::Vector3 from = DefaultDestination();
    Engine::Vector3 away = zombie->transform().position() - from;
    // Dropping the height keeps the enemy upright. If DefaultDestination fell back to its own
    // position, the vector is zero; it cannot be normalised, and the rotation stays as it was.
    away.y = 0;
    if (glm::length(away) > 1e-5f)
        zombie->transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(away)));
    m_DestroyableObject = zombie->destroyableObject();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &ZombieMovementIdle::OnHealthChanged);
}

Engine::Vector3 ZombieMovementIdle::DefaultDestination() const {
    auto owner = zombie();
    if (!owner) return Engine::Vector3(0);
    auto mine = behaviour();
    if (mine && mine->attackPoint() && mine->attackPoint()->target()) return mine->attackPoint()->position();
    return AttackTargetPosition(*owner).value_or(owner->transform().position());
}

// Clearing the reference makes a second call harmless; Init, a hit and Die may follow one another.
void ZombieMovementIdle::Unsubscribe() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &ZombieMovementIdle::OnHealthChanged);
    m_DestroyableObject = nullptr;
}

void ZombieMovementIdle::UpdateMovement() {
    ZombieMovementBase::UpdateMovement();
    if (!m_Chansing) Notice();
}

void ZombieMovementIdle::Notice() {
    auto mover = m_Player ? m_Player->pathMovement() : nullptr;
    const bool standing = mover && mover->maximumSpeed() == 0;
    if (!standing && !m_SensePlayer) return;
    // Once it has sensed a standing player, it goes after him even if he moves on.
    m_SensePlayer = true;
    // The timer is tested before it is reduced, so the chase starts one update after it runs out:
    // at 0.5 seconds an update, ten updates take 5 to 0 and the eleventh starts the chase.
    if (m_SenseTimer > 0) {
        m_SenseTimer -= Engine::Time::deltaTime();
        return;
    }
    StartChasing();
}

void ZombieMovementIdle::OnHealthChanged(const std::optional<DamageInfo>& damage) {
    if (damage && damage->damageAmount <= 0) return;
    Unsubscribe();
    StartChasing();
}

void ZombieMovementIdle::NavigationSetTarget(Engine::Vector3 position) {
    m_DestinationPos = position;
    if (m_Chansing) ZombieMovementBase::NavigationSetTarget(position);
}

bool ZombieMovementIdle::SetPath(Engine::Vector3 position) {
    m_DestinationPos = position;
    if (m_Chansing) return ZombieMovementBase::SetPath(position);
    // Remembers that a path was asked for, so that Chase repeats the order through SetPath and not
    // through the formation agent.
    m_SetPath = true;
    return false;
}

void ZombieMovementIdle::Chase() {
    if (m_Chansing) return;
    m_Chansing = true;
    if (m_SetPath) {
        ZombieMovementBase::SetPath(m_DestinationPos);
        return;
    }
    // A zero vector means that no destination was given.
    const bool given = glm::length(m_DestinationPos) > 1e-5f;
    if (auto agent = formationAgent()) agent->SetDestination(given ? m_DestinationPos : DefaultDestination());
}

void ZombieMovementIdle::StartChasing() {
    if (m_Chansing) return;
    auto agent = formationAgent();
    if (!agent || !agent->isPartOfFormation()) {
        Chase();
        return;
    }
    // The group breaks up: every idle member goes after the target on its own.
    auto head = agent->isLeader() ? agent : agent->leader();
    // The loop below walks this copy, so disabling an agent cannot disturb it. A null head is
    // skipped there.
    std::vector<Engine::Ref<Navigation::FormationAgent>> group{head};
    if (head)
        for (const auto& follower : head->followers()) group.push_back(follower);
    std::vector<Engine::Ref<ZombieMovementIdle>> idle;
    for (const auto& member : group) {
        auto owner = member ? member->GetComponent<Zombie>() : nullptr;
        auto movement = owner ? owner->movement().As<ZombieMovementIdle>() : nullptr;
        if (!movement) continue;
        idle.push_back(movement);
        member->Disable();
    }
    // Chasing starts only after all idle members' agents are disabled. Each gets its own
    // destination, replacing any recorded one; Chase ignores those already chasing.
    for (const auto& movement : idle) {
        movement->m_DestinationPos = movement->DefaultDestination();
        movement->Chase();
    }
}

void ZombieMovementIdle::Die() {
    Unsubscribe();
    ZombieMovementBase::Die();
}

}  // namespace Kelvo
