/*
 * Runs a check every second as a coroutine on the spawner and decides from the state of the spawn
 * points what comes next. Apart from the first, a check goes on only when the field is empty, and
 * m_NextSpawnCheckTime must have passed. SurveyPoints then sums up the points, and SpawnNextPoint
 * uses the result to shorten the waiting, to let the points carry on or to start idle ones.
 */
#include "game/mission/enemies/spawning/SpawnProviderTimed.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(SpawnProviderTimed);

namespace {

// allSpawnPoints returns a reference, so a map without points needs an empty list that outlives
// the call.
const std::vector<Ref<SpawnPointBase>> kNoTimedPoints;
// A finished point may start again once its last wave began this long ago.
constexpr float kRestartAfter = 10;

float TimedNow() { return static_cast<float>(Engine::Time::time()); }

}  // namespace

void SpawnProviderTimed::Describe(Engine::Type<SpawnProviderTimed>& type) {
    type.Name("Kelvo::SpawnProviderTimed")
        .Base<Engine::Object>()
        .Interface<ISpawnProvider>()
        .Field("debugEnabled", &SpawnProviderTimed::m_DebugEnabled);
}

void SpawnProviderTimed::Construct(Ref<ZombieSpawner> spawner, Ref<Map> map) {
    m_Spawner = std::move(spawner);
    m_SpawnPoints = map ? map->spawnPoints() : nullptr;
}

const std::vector<Ref<SpawnPointBase>>& SpawnProviderTimed::allSpawnPoints() const {
    return m_SpawnPoints ? m_SpawnPoints->spawnPointsAll() : kNoTimedPoints;
}

void SpawnProviderTimed::Spawn() {
    m_FirstSpawn = true;
    m_NextSpawnCheckTime = 0;
    m_SpawningCoroutine = m_Spawner->StartRoutine(CheckEverySecond());
}

Engine::Task<> SpawnProviderTimed::CheckEverySecond() {
    for (;;) {
        SpawnNextPoint();
        co_await Engine::Wait::Seconds(1);
    }
}

void SpawnProviderTimed::StopSpawning() {
    if (!m_SpawningCoroutine.IsRunning()) return;
    // The routine ends before the points are stopped, so no later check can start them again.
    // Clearing the handle makes a second call return at once.
    m_Spawner->StopRoutine(m_SpawningCoroutine);
    m_SpawningCoroutine = {};
    for (const auto& point : allSpawnPoints())
        if (point) point->StopSpawning();
    m_NextSpawnCheckTime = 0;
}

void SpawnProviderTimed::SpawnNextPoint() {
    const float now = TimedNow();
    if (m_DebugEnabled)
        Log::Info("SpawnProviderTimed: SpawnNextPoint Start count:{} next time: {} Time:{}", m_Spawner->aliens().size(),
                  m_NextSpawnCheckTime, now);
    if (!m_Spawner->aliens().empty() && !m_FirstSpawn) return;
    if (m_NextSpawnCheckTime > now) return;
    m_FirstSpawn = false;
    if (m_DebugEnabled) Log::Info("SpawnProviderTimed: SpawnNextPoint Spawn zombies");
    const Survey survey = SurveyPoints();
    if (m_DebugEnabled) LogPoints(survey);
    float next = now + spawnDelayTreshold;
    // At time 100 with the threshold of 2: if all spawning points wait and the nearest wave is 9
    // away, it is pulled forward and the next check is due at 102. If it is 1.5 away, it is left
    // alone and the check is due at 101.5. A point in mid-wave reports 2, which gives 102.
    if (survey.someSpawning && survey.allWaiting && survey.earliestDelay > spawnDelayTreshold)
        BringNearestWaveForward(survey.earliestDelay);
    else if (survey.someSpawning)
        next = now + survey.earliestDelay;
    else
        StartIdlePoints();
    m_NextSpawnCheckTime = next;
}

SpawnProviderTimed::Survey SpawnProviderTimed::SurveyPoints() const {
    // The delay starts at the largest float so that any waiting point can lower it; it keeps that
    // value when nothing is spawning, and the next check is then planned without it.
    Survey survey{false, true, std::numeric_limits<float>::max()};
    for (const auto& base : allSpawnPoints()) {
        auto point = base.As<SpawnPoint>();
        if (!point || !point->isUsedAtMissionStart() || !point->isSpawning()) continue;
        survey.someSpawning = true;
        // One point in mid-wave settles the survey: no wave is brought forward, whatever the
        // remaining points say.
        if (!point->isWaitingForWave()) {
            survey.allWaiting = false;
            survey.earliestDelay = spawnDelayTreshold;
            break;
        }
        survey.earliestDelay = std::min(survey.earliestDelay, point->timeToWaveStart());
    }
    return survey;
}

// Each waiting point is asked to give up the same amount, 9 - 2 = 7 when the nearest wave is 9
// away, rather than only the nearest one. The caller ensures that the amount is positive.
void SpawnProviderTimed::BringNearestWaveForward(float earliestDelay) {
    for (const auto& base : allSpawnPoints())
        if (auto point = base.As<SpawnPoint>(); point && point->isWaitingForWave())
            point->ReduceCurrentDelay(earliestDelay - spawnDelayTreshold);
}

void SpawnProviderTimed::StartIdlePoints() {
    if (m_DebugEnabled) Log::Info("SpawnProviderTimed: SpawnNextPoint None spawning");
    for (const auto& base : allSpawnPoints()) {
        auto point = base.As<SpawnPoint>();
        if (!point || !point->pointEnabled() || point->isSpawning()) continue;
        // A depleted point starts again only if its configuration lets it respawn.
        if (point->depleted() && !point->config.respawnable) continue;
        if (point->timeSinceWaveStart() <= kRestartAfter) continue;
        point->Spawn(m_Spawner);
        if (m_DebugEnabled) Log::Info("SpawnProviderTimed: {} Spawn", point->gameObject().name());
    }
}

void SpawnProviderTimed::LogPoints(const Survey& survey) const {
    std::string text = "\n";
    for (const auto& base : m_Spawner->spawningPoints())
        if (auto point = base.As<SpawnPoint>())
            text += fmt::format("Name: {} depleted: {} isSpawning: {} isWaiting: {} timeSinceWaveStart:{}\n",
                                point->gameObject().name(), point->depleted(), point->isSpawning(),
                                point->isWaitingForWave(), point->timeSinceWaveStart());
    Log::Info("SpawnProviderTimed: {}SpawnNextPoint Zero zombies someSpawning: {} allWaiting:{} earliestDelay:{}", text,
              survey.someSpawning, survey.allWaiting, survey.earliestDelay);
}

}  // namespace Kelvo
