/*
 * Turns signals from the spawner, the player, the map and timers into conditions that can end a
 * mission. Initialize clears the held flag and subscribes to a source, a handler calls Report, and
 * Destroy takes the subscriptions back. Injection must come before Initialize, which uses the
 * injected objects. The condition objects are shared assets that can serve several missions, so
 * state left from an earlier run has to be reset. SetHolds changes the flag silently, while Report
 * also tells the listener.
 */
#include "game/mission/runtime/conditions/MissionEndConditions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"
#include "game/mission/paths/WaypointPathFollow.h"
#include "game/mission/player/IPlayerMover.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/rescue/HelicopterRescueController.h"
#include "game/mission/runtime/KeepOutZoneController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(IMissionEndCondition);
KELVO_REGISTER(AllCheckpointsTriggeredCondition);
KELVO_REGISTER(AllEnemiesDiedCondition);
KELVO_REGISTER(AndCombinedConditions);
KELVO_REGISTER(BossDiedCondition);
KELVO_REGISTER(EnemiesCapturedZoneCondition);
KELVO_REGISTER(HelicopterRescuedCondition);
KELVO_REGISTER(KillCountReachedCondition);
KELVO_REGISTER(WaveReachedCondition);
KELVO_REGISTER(ArenaBossTimerCondition);
KELVO_REGISTER(PlayerDiedCondition);
KELVO_REGISTER(PlayerCompletedPathCondition);
KELVO_REGISTER(TargetCompletedPathCondition);
KELVO_REGISTER(TargetDiedCondition);
KELVO_REGISTER(TimerExpiredCondition);

// Picks the last checkpoint in list order that shows in the mission progress and listens to that
// one alone. In a list of A shown, B shown and C not shown, B decides. Whether A was triggered is
// not checked.
void AllCheckpointsTriggeredCondition::Initialize() {
    SetHolds(false);
    m_FinalCheckpoint = {};
    if (Ref<CheckPoints> list = m_Map->missionSetting()->checkPoints)
        for (const Ref<CheckPointBase>& checkPoint : list->checkPoints)
            if (checkPoint && checkPoint->showInMissionProgress()) m_FinalCheckpoint = checkPoint;
    if (!m_FinalCheckpoint) {
        Log::Error("AllCheckpointsTriggeredCondition: the mission has no checkpoint that its progress counts");
        return;
    }
    m_FinalCheckpoint->Triggered.Add(this, &AllCheckpointsTriggeredCondition::OnTriggered);
}

void AllCheckpointsTriggeredCondition::OnTriggered() {
    // Unhooked at the first trigger, so only one delayed report is started.
    m_FinalCheckpoint->Triggered.Remove(this, &AllCheckpointsTriggeredCondition::OnTriggered);
    // The task is kept so that Destroy can stop a report still waiting out its second.
    m_ExecutionSubscription = ReportAfterASecond();
}

Engine::Task<> AllCheckpointsTriggeredCondition::ReportAfterASecond() {
    co_await Engine::Wait::Seconds(1);
    Report(true);
}

void AllCheckpointsTriggeredCondition::Destroy() {
    if (m_FinalCheckpoint) m_FinalCheckpoint->Triggered.Remove(this, &AllCheckpointsTriggeredCondition::OnTriggered);
    // Without this the delay could end after the map has gone and report for a finished mission.
    if (m_ExecutionSubscription) m_ExecutionSubscription.Stop();
    m_ExecutionSubscription = {};
}

// Subscribes to new aliens before tracking those already present. The closing Evaluate covers a
// spawner that is complete from the start, so this can report while still initializing.
void AllEnemiesDiedCondition::Initialize() {
    SetHolds(false);
    m_AliveAliens.clear();
    m_ZombieSpawner->AlienSpawned.Add(this, &AllEnemiesDiedCondition::Track);
    // Walks a copy, so the loop does not depend on the spawner's own list staying unchanged.
    for (const Ref<Zombie>& alien : std::vector(m_ZombieSpawner->aliens())) Track(alien);
    Evaluate();
}

void AllEnemiesDiedCondition::Track(const Ref<Zombie>& alien) {
    if (!alien || !alien->isAlive()) return;
    // An alien can arrive both from the event and from the existing list; a second handler would
    // evaluate its death twice.
    if (std::find(m_AliveAliens.begin(), m_AliveAliens.end(), alien) != m_AliveAliens.end()) return;
    m_AliveAliens.push_back(alien);
    // The handler lives in the alien's own event, so a strong reference here would keep the alien
    // alive through itself.
    alien->Killed.Add(this, [this, weak = Engine::Weak<Zombie>(alien.get())](const Ref<IKillableEntity>&,
                                                                             const std::optional<DamageInfo>&) {
        if (auto killed = weak.Lock()) OnKilled(killed);
    });
}

void AllEnemiesDiedCondition::OnKilled(const Ref<Zombie>& alien) {
    alien->Killed.RemoveAll(this);
    std::erase(m_AliveAliens, alien);
    Evaluate();
}

// The spawner decides, not m_AliveAliens, which only records whose events to leave. Reports
// changes in both directions, so the condition can stop holding if the spawner is no longer
// complete.
void AllEnemiesDiedCondition::Evaluate() {
    const bool holds = m_ZombieSpawner->didCompleteAllSpawnPoints();
    if (holds != conditionHolds()) Report(holds);
}

void AllEnemiesDiedCondition::Destroy() {
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &AllEnemiesDiedCondition::Track);
    for (const Ref<Zombie>& alien : m_AliveAliens)
        if (alien) alien->Killed.RemoveAll(this);
    m_AliveAliens.clear();
}

// The container does not reach the children through this object by itself, so each one is injected
// here, before Initialize uses what it was given.
void AndCombinedConditions::Construct(Ref<Engine::Container> container) {
    for (const Ref<IMissionEndCondition>& child : ConditionsToCombine)
        if (child) container->Inject(*child);
}

void AndCombinedConditions::Initialize() {
    // The asset outlives the mission: a replay starts from nothing held.
    m_LastConditionHoldState = false;
    SetHolds(false);
    for (const Ref<IMissionEndCondition>& child : ConditionsToCombine) {
        if (!child) continue;
        // Set before the child's Initialize, because a child may report from inside it.
        child->ConditionStateChanged = [this](bool holds) { Evaluate(holds); };
        child->Initialize();
    }
    // With no children nobody would ever call Evaluate; an empty combination holds at once.
    if (ConditionsToCombine.empty()) Evaluate(true);
}

// Holds only while every child holds, and a null entry counts as not holding. With children A and
// B, A reporting true while B is false changes nothing; B reporting true then passes on true, and
// A reporting false afterwards passes on false.
void AndCombinedConditions::Evaluate(bool reported) {
    const bool holds = reported && std::all_of(ConditionsToCombine.begin(), ConditionsToCombine.end(),
                                               [](const auto& child) { return child && child->conditionHolds(); });
    // Compares with the last passed-on result, so the listener hears changes only and not each
    // child's report.
    if (holds == m_LastConditionHoldState) return;
    m_LastConditionHoldState = holds;
    Report(holds);
}

void AndCombinedConditions::Destroy() {
    for (const Ref<IMissionEndCondition>& child : ConditionsToCombine) {
        if (!child) continue;
        // Cleared before the child's Destroy, so a report caused by tearing it down cannot reach
        // Evaluate.
        child->ConditionStateChanged = nullptr;
        child->Destroy();
    }
}

void BossDiedCondition::Initialize() {
    // The asset outlives the mission: a replay tracks its own boss and reports its own death.
    SetHolds(false);
    // Releases a boss left from an earlier run; otherwise OnAlienSpawned would see m_BossEnemy set
    // and ignore the new one.
    StopTrackingBoss();
    m_Spawner->AlienSpawned.Add(this, &BossDiedCondition::OnAlienSpawned);
}

void BossDiedCondition::OnAlienSpawned(const Ref<Zombie>& alien) {
    // Only one boss is tracked at a time: another that spawns while the first is tracked is passed
    // over.
    if (m_BossEnemy || !alien || !alien->zombieType()) return;
    if (alien->zombieType()->enemyCharacterType != ZombieType::EnemyCharacterType::Boss) return;
    Ref<DestroyableObject> health = alien->destroyableObject();
    if (!health) return;
    m_BossEnemy = alien;
    health->Dead.Add(this, [this](const Ref<DestroyableObject>&, const DamageInfo&) { OnBossDead(); });
}

void BossDiedCondition::OnBossDead() {
    // Lets go of the boss before reporting, so the listener already finds this condition without a
    // tracked boss.
    StopTrackingBoss();
    Report(true);
}

void BossDiedCondition::StopTrackingBoss() {
    if (m_BossEnemy)
        if (Ref<DestroyableObject> health = m_BossEnemy->destroyableObject()) health->Dead.RemoveAll(this);
    m_BossEnemy = {};
}

void BossDiedCondition::Destroy() {
    if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &BossDiedCondition::OnAlienSpawned);
    StopTrackingBoss();
}

// Looks for the zone on the mission setting, and switches it on only after subscribing, so a
// capture cannot be missed. Without a zone the condition never reports.
void EnemiesCapturedZoneCondition::Initialize() {
    SetHolds(false);
    auto reference = m_Map->missionSetting()->GetComponent<KeepOutZoneReference>();
    m_ZoneController = reference ? reference->zoneController : Ref<KeepOutZoneController>();
    if (!m_ZoneController) {
        Log::Error("Zone controller was not found. Mission will not fail with EnemiesCapturedZoneCondition");
        return;
    }
    m_ZoneController->ZoneCaptured.Add(this, &EnemiesCapturedZoneCondition::OnZoneCaptured);
    m_ZoneController->isZoneActive(true);
}

void EnemiesCapturedZoneCondition::OnZoneCaptured() {
    if (!conditionHolds()) Report(true);
}

void EnemiesCapturedZoneCondition::Destroy() {
    // Nothing was subscribed or activated when no controller was found.
    if (!m_ZoneController) return;
    m_ZoneController->ZoneCaptured.Remove(this, &EnemiesCapturedZoneCondition::OnZoneCaptured);
    m_ZoneController->isZoneActive(false);
}

// A mission without a rescue controller leaves the condition unmet and logs nothing.
void HelicopterRescuedCondition::Initialize() {
    SetHolds(false);
    if (m_RescueController) m_RescueController->PullUpStarted.Add(this, &HelicopterRescuedCondition::OnPullUpStarted);
}

void HelicopterRescuedCondition::OnPullUpStarted() {
    // Reports once; further pull-ups in the same run are ignored.
    if (!conditionHolds()) Report(true);
}

void HelicopterRescuedCondition::Destroy() {
    if (m_RescueController)
        m_RescueController->PullUpStarted.Remove(this, &HelicopterRescuedCondition::OnPullUpStarted);
}

void WaveReachedCondition::Initialize() {
    // A second Initialize without Destroy is refused and leaves the existing subscription as it
    // is.
    if (m_Initialized) {
        Log::Error("Condition was already initialized before. Do not reuse before destroying.");
        return;
    }
    // The held value belongs to the last run of the shared asset, not to this one.
    SetHolds(false);
    // The spawner plays a copy of the mode's provider: the waves count there.
    m_SpawnProvider = SpawnProviderArena::Running(m_Spawner);
    if (!m_SpawnProvider) {
        Log::Error("This mission requires SpawnProviderArena as the spawn provider to function.");
        return;
    }
    m_SpawnProvider->waveCompleted.Add(this, &WaveReachedCondition::OnWaveCompleted);
    // Set only after subscribing, so a failed start can be tried again and Destroy knows whether
    // there is a provider to leave.
    m_Initialized = true;
}

void WaveReachedCondition::OnWaveCompleted() {
    // Counts waves from where the run started, not from zero. Were kWaves 5, a start at wave 10
    // would hold at index 15, provided maxWaves is above 15. With maxWaves at exactly 15 the
    // second test fails and it does not hold. Once the index moves past that wave the difference
    // no longer matches, and false is reported.
    const bool holds = m_SpawnProvider->currentWaveIndex() - m_SpawnProvider->startWaveIndex() == kWaves &&
                       m_SpawnProvider->startWaveIndex() + kWaves < m_SpawnProvider->maxWaves();
    if (holds != conditionHolds()) Report(holds);
}

void WaveReachedCondition::Destroy() {
    if (!m_Initialized) return;
    m_SpawnProvider->waveCompleted.Remove(this, &WaveReachedCondition::OnWaveCompleted);
    m_Initialized = false;
}

// Leaves the former boss before looking for a new one, so an old departure cannot end this
// mission.
void ArenaBossTimerCondition::Initialize() {
    SetHolds(false);
    // A boss of the last mission played with this asset is not this mission's.
    if (m_Boss) m_Boss->Departured.Remove(this, &ArenaBossTimerCondition::OnDepartured);
    m_Boss = {};
    if (m_Spawner) m_Spawner->EntitySpawned.Add(this, &ArenaBossTimerCondition::OnEntitySpawned);
}

void ArenaBossTimerCondition::OnEntitySpawned(const Ref<IGameEntity>& entity) {
    auto boss = entity.As<ArenaBoss>();
    if (!boss) return;
    // The newest arena boss replaces the one before, whose departure then no longer counts.
    if (m_Boss) m_Boss->Departured.Remove(this, &ArenaBossTimerCondition::OnDepartured);
    m_Boss = boss;
    m_Boss->Departured.Add(this, &ArenaBossTimerCondition::OnDepartured);
}

void ArenaBossTimerCondition::OnDepartured() {
    if (!conditionHolds()) Report(true);
}

void ArenaBossTimerCondition::Destroy() {
    if (m_Spawner) m_Spawner->EntitySpawned.Remove(this, &ArenaBossTimerCondition::OnEntitySpawned);
    if (m_Boss) m_Boss->Departured.Remove(this, &ArenaBossTimerCondition::OnDepartured);
    // Drops the reference so the asset does not hold the boss after the mission.
    m_Boss = {};
}

void KillCountReachedCondition::Construct(Ref<Map> map, Ref<ZombieSpawner> spawner) {
    m_Map = std::move(map);
    m_EnemySpawner = std::move(spawner);
}

// Takes the number of kills from the mission setting. Without a requirement it does not subscribe,
// so no kill can make it report.
void KillCountReachedCondition::Initialize() {
    SetHolds(false);
    m_KillCountRequirement = m_Map->missionSetting()->GetComponent<KillCountRequirement>();
    if (!m_KillCountRequirement) {
        Log::Error("KillCountReachedCondition: the mission has no KillCountRequirement");
        return;
    }
    m_KilledCount = 0;
    m_EnemySpawner->AlienKilled.Add(this, &KillCountReachedCondition::OnAlienKilled);
}

void KillCountReachedCondition::OnAlienKilled(const Ref<Zombie>& /*alien*/) {
    if (conditionHolds()) return;
    // Counts first and compares for equality: with requiredKills at 30, the first 29 kills return
    // here and the 30th goes on to report.
    if (++m_KilledCount != m_KillCountRequirement->requiredKills) return;
    // The count has served its purpose, so later kills need not reach this condition.
    m_EnemySpawner->AlienKilled.Remove(this, &KillCountReachedCondition::OnAlienKilled);
    Report(true);
}

void KillCountReachedCondition::Destroy() {
    if (m_EnemySpawner) m_EnemySpawner->AlienKilled.Remove(this, &KillCountReachedCondition::OnAlienKilled);
}

void PlayerDiedCondition::Initialize() {
    m_Health = m_PlayerController->destroyableObject();
    // A player already dead sets the flag without telling the listener; OnDead then finds it held
    // and stays silent.
    SetHolds(!m_Health->isAlive());
    m_Health->Dead.Add(this, [this](const Ref<DestroyableObject>&, const DamageInfo&) { OnDead(); });
}

void PlayerDiedCondition::OnDead() {
    if (!conditionHolds()) Report(true);
}

void PlayerDiedCondition::Destroy() {
    // The handler is a lambda that captures this, so it must be removed by owner before the
    // condition can go.
    if (m_Health) m_Health->Dead.RemoveAll(this);
}

void PlayerCompletedPathCondition::Construct(Ref<PlayerController> player) {
    m_PlayerController = std::move(player);
    // Empty when the player carries no such component; Initialize then falls back to the path
    // mover.
    m_PathFollow = m_PlayerController->GetComponent<WaypointPathFollow>();
}

Ref<IPathBasedMover> PlayerCompletedPathCondition::Mover() const { return m_PlayerController->pathMovement(); }

void PlayerCompletedPathCondition::Initialize() {
    // The path follower takes precedence, and only one of the two sources is subscribed.
    if (m_PathFollow) {
        SetHolds(false);
        m_PathFollow->OnReachedEndOfPath.Add(this, &PlayerCompletedPathCondition::OnEnd);
        return;
    }
    // The mover is made at the player's preparation, before the map registers its conditions.
    m_Movement = Mover();
    // A player with neither source has no path end to wait for.
    if (!m_Movement) return;
    SetHolds(false);
    m_Movement->EndReached().Add(this, &PlayerCompletedPathCondition::OnEnd);
}

void PlayerCompletedPathCondition::OnEnd() {
    if (!conditionHolds()) Report(true);
}

// Tries both sources, whichever was used, and drops the mover because the next mission fetches its
// own.
void PlayerCompletedPathCondition::Destroy() {
    if (m_PathFollow) m_PathFollow->OnReachedEndOfPath.Remove(this, &PlayerCompletedPathCondition::OnEnd);
    if (m_Movement) m_Movement->EndReached().Remove(this, &PlayerCompletedPathCondition::OnEnd);
    m_Movement = {};
}

// Finds the mover on the attack target's object. It stays empty when the mission has no setting,
// no target or a target without a path, and Initialize then subscribes to nothing.
void TargetCompletedPathCondition::Construct(Ref<PlayerController> player, Ref<ZombieSpawner> spawner) {
    m_PlayerController = std::move(player);
    m_ZombieSpawner = std::move(spawner);
    m_Movement = {};
    if (auto setting = m_PlayerController->missionSetting())
        if (auto target = setting->attackTarget()) m_Movement = target->gameObject().GetComponent<IPathBasedMover>();
}

void TargetCompletedPathCondition::Initialize() {
    if (!m_Movement) return;
    SetHolds(false);
    m_Movement->EndReached().Add(this, &TargetCompletedPathCondition::InvokeCondition);
    // A second way to hold: the target need not reach the end of its path once the spawner has
    // completed all its spawn points.
    m_ZombieSpawner->AlienKilled.Add(this, &TargetCompletedPathCondition::OnAlienKilled);
}

void TargetCompletedPathCondition::OnAlienKilled(const Ref<Zombie>& /*alien*/) {
    if (m_ZombieSpawner->didCompleteAllSpawnPoints()) InvokeCondition();
}

void TargetCompletedPathCondition::InvokeCondition() {
    // Both ways lead here, so whichever comes second is ignored.
    if (!conditionHolds()) Report(true);
}

void TargetCompletedPathCondition::Destroy() {
    if (m_Movement) m_Movement->EndReached().Remove(this, &TargetCompletedPathCondition::InvokeCondition);
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Remove(this, &TargetCompletedPathCondition::OnAlienKilled);
}

void TargetDiedCondition::Construct(Ref<Map> map, Ref<PlayerController> player) {
    m_Map = std::move(map);
    m_Player = std::move(player);
}

void TargetDiedCondition::Initialize() {
    m_Target = m_Map->missionSetting()->attackTarget();
    // Only a warning, since the mission can go on without a target; this condition just never
    // reports.
    if (!m_Target) {
        Log::Warning("Game won't be able to end on attack target's death. Because it doesn't exist.");
        return;
    }
    SetHolds(false);
    m_Target->Dead.Add(this, [this](const Ref<DestroyableObject>&, const DamageInfo&) { OnDead(); });
}

void TargetDiedCondition::OnDead() {
    if (!conditionHolds()) Report(true);
}

void TargetDiedCondition::Destroy() {
    // Matches the lambda added in Initialize, which cannot be removed by name.
    if (m_Target) m_Target->Dead.RemoveAll(this);
}

void TimerExpiredCondition::Construct(Ref<Map> map, Ref<KelvoGameManager> gameManager) {
    m_Map = std::move(map);
    m_GameManager = std::move(gameManager);
}

// Copies a time limit from the mission into the TimedMission, so the remaining time it shows and
// the wait started here use the same duration. Without a limit the component's own duration
// stands.
void TimerExpiredCondition::Initialize() {
    // An existing source means a wait was already started; Destroy resets it and so permits the
    // next start.
    if (m_CancellationTokenSource) return;
    auto timer = m_Map->missionSetting()->GetComponent<TimedMission>();
    if (!timer) {
        Log::Error(
            "This mission type requires a TimedMission component, but none was found.Please check MissionSettings "
            "component for errors.");
        return;
    }
    if (m_GameManager->mission())
        if (std::optional<float> limit = m_GameManager->mission()->timeLimit()) timer->duration(*limit);
    SetHolds(false);
    m_CancellationTokenSource.emplace();
    // Reset for each run, because WaitForTimer reads it when the wait ends and a true value
    // suppresses the report.
    tutorialMission = false;
    WaitForTimer(timer->duration(), m_CancellationTokenSource->Token()).Forget();
}

Engine::Task<> TimerExpiredCondition::WaitForTimer(float duration, Engine::CancellationToken token) {
    // An unlimited timer never runs out.
    if (std::isinf(duration) && duration > 0) co_return;
    // Drops the fraction of a second: a duration of 90.7 becomes 90000 milliseconds, so the wait
    // lasts 90 seconds.
    const double milliseconds = std::trunc(static_cast<double>(duration)) * 1000;
    try {
        co_await Engine::Wait::Seconds(milliseconds / 1000, token);
    } catch (const Engine::TaskCanceled&) {
        // A cancelled wait ends like a finished one; the flags below decide.
    }
    // Read after the wait, not before, so changes made while the timer ran still count.
    if (conditionHolds() || tutorialMission) co_return;
    Report(true);
}

void TimerExpiredCondition::Destroy() {
    // Cancelling ends the pending wait early, and the reset lets Initialize run again.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
}

}  // namespace Kelvo
