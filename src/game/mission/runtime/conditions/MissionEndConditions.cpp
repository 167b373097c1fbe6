#include "game/mission/runtime/conditions/MissionEndConditions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(IMissionEndCondition);
KELVO_REGISTER(AllEnemiesDiedCondition);
KELVO_REGISTER(AndCombinedConditions);
KELVO_REGISTER(KillCountReachedCondition);
KELVO_REGISTER(PlayerDiedCondition);
KELVO_REGISTER(TargetDiedCondition);
KELVO_REGISTER(TimerExpiredCondition);

void AllEnemiesDiedCondition::Initialize() {
    SetHolds(false);
    m_AliveAliens.clear();
    m_ZombieSpawner->AlienSpawned.Add(this, &AllEnemiesDiedCondition::Track);
    for (const Ref<Zombie>& alien : std::vector(m_ZombieSpawner->aliens())) Track(alien);
    Evaluate();
}

void AllEnemiesDiedCondition::Track(const Ref<Zombie>& alien) {
    if (!alien || !alien->isAlive()) return;
    if (std::find(m_AliveAliens.begin(), m_AliveAliens.end(), alien) != m_AliveAliens.end()) return;
    m_AliveAliens.push_back(alien);
    alien->Killed.Add(this, [this, weak = Engine::Weak<Zombie>(alien.get())](const Ref<IGameEntity>&,
                                                                           const DamageInfo&) {
        if (auto killed = weak.Lock()) OnKilled(killed);
    });
}

void AllEnemiesDiedCondition::OnKilled(const Ref<Zombie>& alien) {
    alien->Killed.RemoveAll(this);
    std::erase(m_AliveAliens, alien);
    Evaluate();
}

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
        child->ConditionStateChanged = [this](bool holds) { Evaluate(holds); };
        child->Initialize();
    }
    if (ConditionsToCombine.empty()) Evaluate(true);
}

void AndCombinedConditions::Evaluate(bool reported) {
    const bool holds = reported && std::all_of(ConditionsToCombine.begin(), ConditionsToCombine.end(),
                                               [](const auto& child) { return child && child->conditionHolds(); });
    if (holds == m_LastConditionHoldState) return;
    m_LastConditionHoldState = holds;
    Report(holds);
}

void AndCombinedConditions::Destroy() {
    for (const Ref<IMissionEndCondition>& child : ConditionsToCombine) {
        if (!child) continue;
        child->ConditionStateChanged = nullptr;
        child->Destroy();
    }
}

void KillCountReachedCondition::Construct(Ref<Map> map, Ref<ZombieSpawner> spawner) {
    m_Map = std::move(map);
    m_EnemySpawner = std::move(spawner);
}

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
    if (++m_KilledCount != m_KillCountRequirement->requiredKills) return;
    m_EnemySpawner->AlienKilled.Remove(this, &KillCountReachedCondition::OnAlienKilled);
    Report(true);
}

void KillCountReachedCondition::Destroy() {
    if (m_EnemySpawner) m_EnemySpawner->AlienKilled.Remove(this, &KillCountReachedCondition::OnAlienKilled);
}

void PlayerDiedCondition::Initialize() {
    m_Health = m_PlayerController->destroyableObject();
    SetHolds(!m_Health->isAlive());
    m_Health->Dead.Add(this, [this](const Ref<DestroyableObject>&, const DamageInfo&) { OnDead(); });
}

void PlayerDiedCondition::OnDead() {
    if (!conditionHolds()) Report(true);
}

void PlayerDiedCondition::Destroy() {
    if (m_Health) m_Health->Dead.RemoveAll(this);
}

void TargetDiedCondition::Construct(Ref<Map> map, Ref<PlayerController> player) {
    m_Map = std::move(map);
    m_Player = std::move(player);
}

void TargetDiedCondition::Initialize() {
    m_Target = m_Map->missionSetting()->attackTarget();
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
    if (m_Target) m_Target->Dead.RemoveAll(this);
}

void TimerExpiredCondition::Construct(Ref<Map> map, Ref<KelvoGameManager> gameManager) {
    m_Map = std::move(map);
    m_GameManager = std::move(gameManager);
}

void TimerExpiredCondition::Initialize() {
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
    tutorialMission = false;
    WaitForTimer(timer->duration(), m_CancellationTokenSource->Token()).Forget();
}

Engine::Task<> TimerExpiredCondition::WaitForTimer(float duration, Engine::CancellationToken token) {
    // An unlimited timer never runs out.
    if (std::isinf(duration) && duration > 0) co_return;
    const double milliseconds = std::trunc(static_cast<double>(duration)) * 1000;
    try {
        co_await Engine::Wait::Seconds(milliseconds / 1000, token);
    } catch (const Engine::TaskCanceled&) {
        // A cancelled wait ends like a finished one; the flags below decide.
    }
    if (conditionHolds() || tutorialMission) co_return;
    Report(true);
}

void TimerExpiredCondition::Destroy() {
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
}

}  // namespace Kelvo
