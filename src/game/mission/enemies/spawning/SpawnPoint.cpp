/*
 * Plays a list of waves as one coroutine. Spawn starts it with a fresh cancellation token; for
 * each wave it waits out the delay, reserves room with the spawner, places the units and gives
 * back what is left. The member m_CurrentWaveStartTime is shared with the outside:
 * ReduceCurrentDelay and StopSpawning end or shorten a wait by moving it. Cancellation is
 * cooperative, so the routine notices it only at its own checks.
 */
#include "game/mission/enemies/spawning/SpawnPoint.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnPoint);

void SpawnPoint::Describe(Engine::Type<SpawnPoint>& type) {
    type.Name("Kelvo::SpawnPoint")
        .Base<SpawnPointBase>()
        .Field("config", &SpawnPoint::config)
        .Field("pathLocation", &SpawnPoint::pathLocation);
}

void SpawnPoint::Construct(Engine::Optional<Ref<EnemyInGameIntroductionManager>> introductions,
                           Engine::Optional<Ref<ZombiesSubstitutionManager>> substitutions) {
    m_EnemyInGameIntroductionManager = std::move(introductions.value);
    m_ZombiesSubstitutionManager = std::move(substitutions.value);
}

float SpawnPoint::Now() { return static_cast<float>(Engine::Time::time()); }

void SpawnPoint::Spawn(Ref<ZombieSpawner> spawner) {
    // The old source must be cancelled before it is replaced, as nothing could reach the earlier
    // run's token afterwards.
    if (m_SpawnCancel) m_SpawnCancel->Cancel();
    m_SpawnCancel.emplace();
    m_ActiveSpawnTask = StartRoutine(SpawningAsync(std::move(spawner), m_SpawnCancel->Token()));
}

void SpawnPoint::StopSpawning() {
    // A point that was never started has no source and so is not marked depleted by a stop.
    if (m_SpawnCancel) {
        m_SpawnCancel->Cancel();
        m_Depleted = true;
        m_SpawnCancel.reset();
        // WaitForWaveStart looks at no token; moving the start into the past is what ends its
        // loop.
        m_CurrentWaveStartTime = 0;
    }
    m_ActiveSpawnTask = {};
}

void SpawnPoint::OnDestroy() { StopSpawning(); }

Engine::Task<> SpawnPoint::SpawningAsync(Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation) {
    m_Depleted = false;
    for (size_t waveIndex = 0;; ++waveIndex) {
        if (waveIndex >= config.waves.size() || cancellation.IsCancellationRequested()) {
            // A cancelled run leaves the flag alone: StopSpawning has set it already, or a newer
            // run has cleared it for itself.
            if (!cancellation.IsCancellationRequested()) m_Depleted = true;
            co_return;
        }
        // The reference is held across every wait of the wave, so config.waves must not be resized
        // while the routine runs.
        WaveConfig& wave = config.waves[waveIndex];
        Report([&](ISpawnPointDebugger& debugger) {
            debugger.ReportWaveStarting(self(), wave, static_cast<int32_t>(waveIndex));
        });
        co_await WaitForWaveStart(wave.delay);
        int32_t held = 0;
        bool first = true;
        for (const SingleSpawn& unit : wave.Units()) {
            if (cancellation.IsCancellationRequested()) break;
            // A unit whose pause was running when the point was stopped is still placed.
            if (!first) co_await Engine::Wait::Seconds(m_DelayBetweenSpawns);
            first = false;
            // Room is asked for once per burst. A burst of 5 starts with 4 remaining and nothing
            // held, so it needs 4 - 0 + 1 = 5; after one is placed, the next unit has 3 remaining
            // and 4 held, which gives 0. If the first unit failed, 5 are still held and the result
            // is -1, so nothing more is reserved.
            const int32_t required = unit.remainingImmediateSpawns - held + 1;
            if (required > 0) {
                if (!co_await ReserveQuota(spawner, required, cancellation)) {
                    Release(spawner, held);
                    co_return;
                }
                held += required;
            }
            PlaceUnit(spawner, unit, &wave, held);
        }
        // Gives back the places of units that failed or were cut off by a stop; otherwise they
        // would stay reserved under this point.
        Release(spawner, held);
    }
}

Engine::Task<> SpawnPoint::WaitForWaveStart(float delay) {
    // Set even for a delay of zero, because timeSinceWaveStart counts from it.
    m_CurrentWaveStartTime = Now() + delay;
    const float toWave = m_CurrentWaveStartTime - Now();
    if (toWave <= 0) co_return;
    Report([&](ISpawnPointDebugger& debugger) { debugger.ReportWaveDelayStarted(self(), toWave); });
    while (Now() < m_CurrentWaveStartTime) co_await Engine::Wait::NextFrame();
    Report([&](ISpawnPointDebugger& debugger) { debugger.ReportWaveDelayEnded(self()); });
}

Engine::Task<bool> SpawnPoint::ReserveQuota(Ref<ZombieSpawner> spawner, int32_t required,
                                            Engine::CancellationToken cancellation) {
    bool waiting = false;
    while (!spawner->TryReserveQuota(this, required)) {
        if (!waiting) Report([&](ISpawnPointDebugger& debugger) { debugger.ReportQuotaWaitStarted(self(), required); });
        waiting = true;
        co_await Engine::Wait::Seconds(m_DelayBetweenSpawns);
        // Checked right after the pause and before the next attempt, so a stopped point does not
        // reserve room again. The caller then releases only what it held before.
        if (cancellation.IsCancellationRequested()) {
            Report([&](ISpawnPointDebugger& debugger) { debugger.ReportQuotaWaitEnded(self()); });
            co_return false;
        }
    }
    Report([&](ISpawnPointDebugger& debugger) { debugger.ReportQuotaWaitEnded(self()); });
    co_return true;
}

Ref<Zombie> SpawnPoint::PlaceUnit(const Ref<ZombieSpawner>& spawner, const SingleSpawn& unit, WaveConfig* wave,
                                  int32_t& held) {
    auto formation = wave ? wave->GetFormation(unit.isLeader) : Ref<Navigation::Formation>();
    auto zombie = SpawnAlien(spawner, unit.type, unit.isLeader, formation);
    // A unit that failed keeps its place for the units after it.
    if (!zombie) return {};
    --held;
    // Goes with the decrement above: the spawner's reservation for this point and the held count
    // must fall together, or the final Release would return the wrong number.
    spawner->ReleaseReservedQuota(this, 1);
    Report([&](ISpawnPointDebugger& debugger) { debugger.ReportAlienSpawned(self(), zombie); });
    return zombie;
}

void SpawnPoint::Release(const Ref<ZombieSpawner>& spawner, int32_t& held) {
    if (held != 0) spawner->ReleaseReservedQuota(this, held);
    held = 0;
}

void SpawnPoint::ReduceCurrentDelay(float duration) {
    // Outside a wait the start time is left alone, so timeSinceWaveStart does not jump. With 5
    // seconds to go, a reduction of 3 leaves 2, and one of 8 ends the wait at its next check.
    if (isWaitingForWave()) m_CurrentWaveStartTime -= duration;
}

std::vector<Ref<ZombieType>> SpawnPoint::GetUsedAlienTypes() const {
    std::vector<Ref<ZombieType>> kinds;
    for (const WaveConfig& wave : config.waves)
        for (auto& kind : wave.GetUsedAlienTypes()) kinds.push_back(kind);
    return kinds;
}

int SpawnPoint::CompareTo(const SpawnPointBase& other) const {
    // Places on the path can be compared only between two points of this kind; against another
    // kind the object names decide.
    if (auto* point = dynamic_cast<const SpawnPoint*>(&other)) return pathLocation.CompareTo(point->pathLocation);
    return SpawnPointBase::CompareTo(other);
}

void SpawnPoint::SwapNonIntroducedEnemies() {
    // Both managers are optional, and without either one the waves keep their groups.
    if (!m_ZombiesSubstitutionManager || !m_EnemyInGameIntroductionManager) return;
    for (WaveConfig& wave : config.waves)
        if (wave.spawnGroup)
            wave.spawnGroup =
                m_ZombiesSubstitutionManager->GetIntroducedGroup(*m_EnemyInGameIntroductionManager, *wave.spawnGroup);
}

// Segments count from 1: with way points at x = 0 and x = 10, segment 1 and location 4 give x = 4.
// An index below the range falls back to the first segment, and one at or past the last way point
// gives that way point itself.
Engine::Vector3 SpawnPoint::GetTriggerPosition(const Ref<WayPointPath>& path) const {
    if (!path || path->wayPoints.empty()) return Engine::Vector3(0);
    const int last = static_cast<int>(path->wayPoints.size()) - 1;
    const int i = std::clamp(pathLocation.segmentIndex - 1, 0, last);
    const Engine::Vector3 p = path->wayPoints[static_cast<size_t>(i)]->position();
    if (i == last) return p;
    const Engine::Vector3 along = path->wayPoints[static_cast<size_t>(i + 1)]->position() - p;
    const float length = glm::length(along);
    // Two way points in the same place have no direction; the zero vector avoids a division by
    // zero and leaves the result at the first of them.
    const Engine::Vector3 d = length < 0.00001f ? Engine::Vector3(0) : along / length;
    return p + d * pathLocation.segmetnLocation;
}

}  // namespace Kelvo
