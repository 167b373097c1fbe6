/*
 * Keeps the mission's score by listening to events: a spawned alien gets a kill handler, and a
 * started mission gets a handler on its barrels. Those handlers unhook themselves once they have
 * fired. Kills of the player also feed a short queue of times, which can switch on the multi-kill
 * state that Tick later ends. Construct makes the first subscriptions, and OnDestroy takes back
 * the ones made directly on the spawner, the aliens and the barrels.
 */
#include "game/mission/runtime/ScoreManager.h"

#include "engine/core/Time.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/Map.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ScoreManager);

void ScoreManager::Construct(Ref<ZombieSpawner> spawner, Ref<TimeScaler> timeScaler) {
    m_Spawner = std::move(spawner);
    m_TimeScaler = std::move(timeScaler);
    if (m_Spawner) m_Spawner->AlienSpawned.Add(this, &ScoreManager::OnAlienSpawned);
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &ScoreManager::OnMissionStarted));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &ScoreManager::OnMissionEnded));
}

void ScoreManager::OnMissionStarted(const Ref<MissionStartedEvent>& started) {
    // Must come before m_Barrels is replaced, or the handlers on the former barrels could no
    // longer be found and removed.
    StopWatchingBarrels();
    m_BarrelsDestroyed = 0;
    if (started && started->map) m_Barrels = Barrel::BarrelsUnder(started->map->gameObject());
    for (const Ref<DestroyableObject>& barrel : m_Barrels) barrel->Dead.Add(this, &ScoreManager::OnBarrelDead);
}

void ScoreManager::OnMissionEnded(const Ref<MissionEndedEvent>&) {
    StopWatchingBarrels();
    disposables().Clear();
}

void ScoreManager::OnBarrelDead(const Ref<DestroyableObject>& barrel, const DamageInfo&) {
    if (barrel) barrel->Dead.Remove(this, &ScoreManager::OnBarrelDead);
    std::erase(m_Barrels, barrel);
    ++m_BarrelsDestroyed;
}

void ScoreManager::StopWatchingBarrels() {
    for (const Ref<DestroyableObject>& barrel : m_Barrels)
        if (barrel) barrel->Dead.Remove(this, &ScoreManager::OnBarrelDead);
    m_Barrels.clear();
}

void ScoreManager::OnAlienSpawned(const Ref<Zombie>& alien) {
    if (!alien) return;
    alien->Killed.Add(this, &ScoreManager::OnAlienKilled);
}

void ScoreManager::OnAlienKilled(const Ref<IKillableEntity>& alien, const std::optional<DamageInfo>& hit) {
    if (auto zombie = alien.As<Zombie>()) zombie->Killed.Remove(this, &ScoreManager::OnAlienKilled);
    ++m_TotalScore;
    // A wingmen kill has already raised m_TotalScore but goes no further. A kill without hit data
    // counts as the player's.
    if (hit && hit->IsFrom<WingmenController>()) return;
    if (m_KillTimes.size() >= 9) m_KillTimes.pop_front();
    ++m_Score;
    // Kills during a multi-kill still score but are not queued, so they cannot prolong it or start
    // the next one.
    if (m_IsMultiKill) return;
    m_KillTimes.push_back(static_cast<float>(Engine::Time::time()));
    CheckMultiKill();
}

void ScoreManager::CheckMultiKill() {
    const float now = static_cast<float>(Engine::Time::time());
    int recent = 0;
    // With kills at 10.0, 10.1 and so on to 10.7, all eight lie within a second of 10.7 and start
    // the multi-kill. Had the first come at 9.7, its distance of a full second would leave only
    // seven.
    for (float time : m_KillTimes)
        if (now - time < 1) ++recent;
    if (recent < KILLS_TO_START_MULTIKILL) return;
    m_IsMultiKill = true;
    // Real time, since the effect set below changes the time scale and Tick compares against real
    // seconds.
    m_MultiKillStartTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (m_TimeScaler) {
        std::vector<TimeScaler::TimeScaleChangeDefinition> slowMotion{
            {0.2f, 0.1f, 0}, {0.4f, 0.4f, 0.1f}, {1, 0.5f, 0.6f}};
        m_TimeScaler->SetTimescaleEffect(slowMotion);
    }
    m_KillTimes.clear();
}

void ScoreManager::Tick() {
    if (m_IsMultiKill &&
        static_cast<float>(Engine::Time::realtimeSinceStartup()) - m_MultiKillStartTime > SLOW_DURATION)
        m_IsMultiKill = false;
}

void ScoreManager::OnDestroy() {
    StopWatchingBarrels();
    if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &ScoreManager::OnAlienSpawned);
    for (const Ref<Zombie>& alien : m_Spawner ? m_Spawner->aliens() : std::vector<Ref<Zombie>>{})
        if (alien) alien->Killed.Remove(this, &ScoreManager::OnAlienKilled);
}

}  // namespace Kelvo
