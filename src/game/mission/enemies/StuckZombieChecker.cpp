/*
 * Follows ordinary enemies from spawn to death and moves or kills those that get nowhere out of
 * the player's sight. Spawner events keep m_SpawnedZombies up to date, and the mission start
 * clears it and starts a routine that calls Check about once a second. Check refreshes the headway
 * records, gathers the overdue enemies, and hands those that IsVisible rejects to RespawnOrKill.
 * The respawn count lives in the same record as the headway, so it lasts until the enemy is
 * killed, spawned anew by the spawner or the next mission starts.
 */
#include "game/mission/enemies/StuckZombieChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(StuckZombieChecker);

namespace {

// An enemy with no kind set counts as ordinary. Spawn and kill both use this test, so whatever was
// entered can also be taken out.
bool IsBoss(const Zombie& zombie) {
    return zombie.zombieType() && zombie.zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss;
}

}  // namespace

void StuckZombieChecker::Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> playerController) {
    m_Spawner = std::move(spawner);
    m_PlayerController = std::move(playerController);
    // Without a spawner nothing gets tracked, and Check walks an empty map.
    if (!m_Spawner) return;
    m_Spawner->AlienSpawned.Add(this, &StuckZombieChecker::OnAlienSpawned);
    m_Spawner->AlienKilled.Add(this, &StuckZombieChecker::OnAlienKilled);
}

Engine::Task<> StuckZombieChecker::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &StuckZombieChecker::OnMissionStarted));
    return Engine::CompletedTask();
}

void StuckZombieChecker::OnDestroy() {
    if (m_Spawner) {
        m_Spawner->AlienSpawned.Remove(this, &StuckZombieChecker::OnAlienSpawned);
        m_Spawner->AlienKilled.Remove(this, &StuckZombieChecker::OnAlienKilled);
    }
}

// Enemies spawned before this event are forgotten. The old routine has to stop first, or two loops
// would check side by side.
void StuckZombieChecker::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    m_SpawnedZombies.clear();
    StopRoutine(m_Checking);
    m_Checking = StartRoutine(CheckEverySecond());
}

void StuckZombieChecker::OnAlienSpawned(const Engine::Ref<Zombie>& zombie) {
    // A second spawn event for the same enemy overwrites its record, so its respawn count begins
    // at 0 again.
    if (zombie && !IsBoss(*zombie)) m_SpawnedZombies[zombie] = StuckZombieInfo{};
}

void StuckZombieChecker::OnAlienKilled(const Engine::Ref<Zombie>& zombie) {
    if (zombie && !IsBoss(*zombie)) m_SpawnedZombies.erase(zombie);
}

Engine::Task<> StuckZombieChecker::CheckEverySecond() {
    co_await Engine::Wait::Seconds(1);
    for (;;) {
        Check();
        co_await Engine::Wait::Seconds(1);
    }
}

void StuckZombieChecker::Check() {
    const double now = Engine::Time::time();
    std::vector<Engine::Ref<Zombie>> stuck;
    for (auto& [zombie, info] : m_SpawnedZombies) {
        if (!zombie) continue;
        const Engine::Vector3 position = zombie->transform().position();
        const Engine::Vector3 moved = position - info.m_Position;
        // Standing still on purpose (stunned, frozen, idling, waiting to notice the player) is not being stuck.
        const auto& movement = zombie->movement();
        const bool frozen = (movement && (movement->isFrozen() || movement->standsStillOnPurpose())) ||
                            (zombie->behaviour() && zombie->behaviour()->standsStillOnPurpose()) || IsIdle(*zombie);
        // Headway is measured from where the enemy last made some, not from the last check: one that pushes to and
        // fro against something it cannot pass moves a little every second and yet goes nowhere.
        if (glm::dot(moved, moved) > HeadwayDistance * HeadwayDistance || frozen) {
            info.m_LastMovedTime = now;
            info.m_Position = position;
        }
        // With headway last seen at 10 s, a check at exactly 15 s leaves the enemy alone, and one
        // at 15.1 s lists it.
        if (now > info.m_LastMovedTime + StuckTimeTreshHold) stuck.push_back(zombie);
    }
    // Acting waits until the walk is over, because a kill erases from m_SpawnedZombies. A stuck
    // enemy in view keeps its old time, so the first check that finds it out of view acts at once.
    for (const auto& zombie : stuck)
        if (!IsVisible(*zombie)) RespawnOrKill(zombie, m_SpawnedZombies[zombie]);
}

// Two ways to count as seen: the enemy's attack target lies within 2 units of the player on the
// ground plane, height ignored, or the enemy is in front of the camera with nothing in between.
bool StuckZombieChecker::IsVisible(const Zombie& zombie) const {
    if (auto behaviour = zombie.behaviour();
        behaviour && behaviour->attackPoint() && behaviour->attackPoint()->target()) {
        const Engine::Vector3 target = behaviour->attackPoint()->targetPosition();
        // Enemies strike at the player, so their places are measured from him; the checker itself sits anywhere.
        const Engine::Vector3 self =
            m_PlayerController ? m_PlayerController->transform().position() : transform().position();
        if (glm::length(Engine::Vector2(target.x - self.x, target.z - self.z)) < 2) return true;
    }
    auto camera = m_PlayerController ? m_PlayerController->gameCamera() : nullptr;
    auto health = zombie.destroyableObject();
    // With no camera or no health to measure from, the enemy counts as unseen and will be moved or
    // killed.
    if (!camera || !health) return false;
    const Engine::Vector3 center = health->GetCenterPosition();
    const Engine::Vector3 eye = camera->transform().position();
    // This rules out just what lies behind the camera plane. The width of the view is not tested,
    // so an enemy far to the side still counts as seen.
    if (glm::dot(center - eye, camera->forward()) <= 0) return false;
    auto targeting = m_Spawner ? m_Spawner->alienTargeting() : nullptr;
    return !targeting || !targeting->EnemyBehindObstacle(eye, center);
}

void StuckZombieChecker::RespawnOrKill(const Engine::Ref<Zombie>& zombie, StuckZombieInfo& info) {
    auto agent = zombie->navMeshAgent();
    auto health = zombie->destroyableObject();
    auto formationAgent = zombie->movement() ? zombie->movement()->formationAgent() : nullptr;
    auto formation = formationAgent ? formationAgent->formation() : nullptr;
    auto leader = formation ? formation->leader() : nullptr;
    const Engine::Vector3 at = zombie->transform().position();
    Engine::Log::Warning(
        "Stuck zombie: \nposition: ({}, {}, {})\nbehaviour: {}\nmovement: {}\nisStopped: {}\nagentEnabled: "
        "{}\nagentSpeed: "
        "{}\nangularSpeed: {}\nhasPath: {}\nisLeader: {}\nisPartOfFormation: {}\nhp: {}\nisAlive: {}\nleaderName: "
        "{}",
        at.x, at.y, at.z, zombie->behaviour() ? zombie->behaviour()->GetType().name : "",
        zombie->movement() ? zombie->movement()->GetType().name : "",
        formationAgent ? formationAgent->isStopped() : agent && agent->isStopped(), agent && agent->enabled(),
        agent ? agent->speed() : 0.f, agent ? agent->angularSpeed() : 0.f, agent && agent->hasPath(),
        formationAgent && formationAgent->isLeader(), formationAgent && formationAgent->isPartOfFormation(),
        health ? health->actualHP() : 0.f, health && health->isAlive(),
        leader ? leader->gameObject().name() : std::string("null"));
    // Counts 0 and 1 lead to a respawn, count 2 to the kill. The record is not touched after the
    // kill, which may have erased it.
    if (info.respawnCount > 1) {
        if (health) health->Suicide(nullptr);
        return;
    }
    // The new time gives the enemy five more seconds to get going from its spawn.
    info.m_LastMovedTime = Engine::Time::time();
    ++info.respawnCount;
    zombie->ForcedRespawn();
}

}  // namespace Kelvo
