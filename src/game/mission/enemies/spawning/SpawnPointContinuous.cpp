/*
 * Runs the waves in a circle: wait for the wave's delay, place its units one by one, then watch
 * the living enemies' health each frame until it falls to the threshold or the activity time ends.
 * PlaceWave reserves places with the spawner and returns the summed full health that the threshold
 * is measured against. Enemies it places are handed to m_ObservedAliens, which supplies the
 * current health for that comparison.
 */
#include "game/mission/enemies/spawning/SpawnPointContinuous.h"

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnPointContinuous);

void SpawnPointContinuous::Describe(Engine::Type<SpawnPointContinuous>& type) {
    type.Name("Kelvo::SpawnPointContinuous")
        .Base<SpawnPoint>()
        .Field("durationOfActivity", &SpawnPointContinuous::durationOfActivity)
        .Field("delayBeforeFirstWave", &SpawnPointContinuous::delayBeforeFirstWave)
        .Field("groupRespawnThreshold", &SpawnPointContinuous::groupRespawnThreshold);
}

void SpawnPointContinuous::OnDestroy() {
    SpawnPoint::OnDestroy();
    m_ObservedAliens.StopObservingAllAliens();
}

Engine::Task<> SpawnPointContinuous::SpawningAsync(Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation) {
    m_Depleted = false;
    // The clock starts before the first wave's delay, so that delay uses up part of the activity
    // time.
    m_ActivityStartTime = Now();
    if (config.waves.empty()) co_return;
    for (int32_t repeats = 0;; ++repeats) {
        if (cancellation.IsCancellationRequested()) co_return;
        const int64_t cycleFrame = Engine::Time::frameCount();
        // With three waves, repeats 4 picks index 1, the second wave again. The reference is used
        // across the waits below, so config.waves must not be replaced while this runs.
        WaveConfig& wave = config.waves[static_cast<size_t>(repeats) % config.waves.size()];
        Report([&](ISpawnPointDebugger& debugger) { debugger.ReportWaveStarting(self(), wave, repeats); });
        const float delay = wave.delay + (repeats == 0 ? delayBeforeFirstWave : 0.f);
        co_await WaitForWaveStart(delay);
        if (cancellation.IsCancellationRequested()) co_return;
        bool stopped = false;
        const float cumulative = co_await PlaceWave(spawner, &wave, cancellation, &stopped);
        if (stopped) co_return;
        // With a summed full health of 1000 and a threshold of 0.3, the next wave waits while more
        // than 300 is left. The activity time is checked only from here on, after the placing, so
        // its end does not cut short a wave being placed.
        while (!cancellation.IsCancellationRequested() &&
               m_ObservedAliens.actualHP() > cumulative * groupRespawnThreshold && !activityOver())
            co_await Engine::Wait::NextFrame();
        if (activityOver()) {
            // A cancelled run is not marked as depleted; only running out of time counts as
            // finished.
            if (!cancellation.IsCancellationRequested()) m_Depleted = true;
            co_return;
        }
        m_ObservedAliens.StopObservingAllAliens();
        // A cycle that placed nothing and never waited would run again in this same frame, for ever.
        if (Engine::Time::frameCount() == cycleFrame) co_await Engine::Wait::NextFrame();
    }
}

Engine::Task<float> SpawnPointContinuous::PlaceWave(Ref<ZombieSpawner> spawner, WaveConfig* wave,
                                                    Engine::CancellationToken cancellation, bool* stopped) {
    float cumulative = 0;
    int32_t held = 0;
    for (const SingleSpawn& unit : wave->Units()) {
        if (cancellation.IsCancellationRequested()) break;
        // Places are reserved for this unit and those that must follow it at once. With 2 to
        // follow and none held, 2 - 0 + 1 asks for 3; a next unit with 1 to follow then finds
        // enough held and asks for none.
        const int32_t required = unit.remainingImmediateSpawns - held + 1;
        if (required > 0) {
            if (!co_await ReserveQuota(spawner, required, cancellation)) {
                // Places held from earlier units go back before leaving, and the flag tells the
                // caller to end the whole run, not just this wave.
                Release(spawner, held);
                *stopped = true;
                co_return cumulative;
            }
            held += required;
        }
        if (auto zombie = PlaceUnit(spawner, unit, wave, held)) {
            // Only units that were really placed count, so a failed placement does not raise the
            // threshold.
            if (auto health = zombie->destroyableObject()) cumulative += health->maxHP();
            m_ObservedAliens.ObserveAlienUntilDeath(zombie);
        }
        co_await Engine::Wait::Seconds(m_DelayBetweenSpawns);
    }
    // Cancellation leaves the loop by break and so also passes here, returning what is still held.
    Release(spawner, held);
    co_return cumulative;
}

}  // namespace Kelvo
