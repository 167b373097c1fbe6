/*
 * Places the units of one wave and then keeps watching them: m_ObservedAliens queues the kind of
 * each dead enemy, and Regenerate takes kinds from that queue and spawns them anew until the time
 * is over. Wave units and replacements both go through ReserveQuotaAndSpawnAlien. They share
 * m_ActiveQuota, the places reserved so far, which SpawningAsync gives back at its end.
 */
#include "game/mission/enemies/spawning/SpawnPointRegenerative.h"

#include "engine/tasks/Wait.h"
#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnPointRegenerative);

void SpawnPointRegenerative::Describe(Engine::Type<SpawnPointRegenerative>& type) {
    type.Name("Kelvo::SpawnPointRegenerative")
        .Base<SpawnPoint>()
        .Field("durationOfActivity", &SpawnPointRegenerative::durationOfActivity);
}

void SpawnPointRegenerative::OnDestroy() {
    SpawnPoint::OnDestroy();
    m_ObservedAliens.StopObservingAllAliens();
    // Kinds still waiting for a replacement are dropped with the point.
    m_AliensToRegenerate.clear();
}

Engine::Task<Ref<Zombie>> SpawnPointRegenerative::ReserveQuotaAndSpawnAlien(Ref<ZombieSpawner> spawner,
                                                                            SingleSpawn unit, WaveConfig* wave,
                                                                            Engine::CancellationToken cancellation) {
    // Only the shortfall is reserved. A unit with 1 to follow asks for 2 places when none is held
    // and for 1 when one is held; a result of 0 or less means that enough are held already.
    const int32_t required = unit.remainingImmediateSpawns - m_ActiveQuota + 1;
    if (required > 0) {
        // When the reservation fails, an empty reference is returned and m_ActiveQuota keeps its
        // value, so the later release still matches what was reserved.
        if (!co_await ReserveQuota(spawner, required, cancellation)) co_return Ref<Zombie>();
        m_ActiveQuota += required;
    }
    co_return PlaceUnit(spawner, unit, wave, m_ActiveQuota);
}

Engine::Task<> SpawnPointRegenerative::SpawningAsync(Ref<ZombieSpawner> spawner,
                                                     Engine::CancellationToken cancellation) {
    if (config.waves.empty()) co_return;
    // Further waves in the configuration are not used by this kind of point.
    WaveConfig& wave = config.waves.front();
    m_Depleted = false;
    Report([&](ISpawnPointDebugger& debugger) { debugger.ReportWaveStarting(self(), wave, 0); });
    co_await WaitForWaveStart(wave.delay);
    // Read after the delay, so waiting for the wave does not shorten the activity time; placing
    // the units does.
    const float activityStart = Now();
    for (const SingleSpawn& unit : wave.Units()) {
        if (cancellation.IsCancellationRequested()) break;
        m_ObservedAliens.ObserveAlienUntilDeath(co_await ReserveQuotaAndSpawnAlien(spawner, unit, &wave, cancellation));
        co_await Engine::Wait::Seconds(m_DelayBetweenSpawns);
    }
    if (!cancellation.IsCancellationRequested()) co_await Regenerate(spawner, cancellation, activityStart);
    // A cancelled run passes here too, because the loop above is left by break, so reserved places
    // are returned either way.
    Release(spawner, m_ActiveQuota);
    m_ObservedAliens.StopObservingAllAliens();
    // A cancelled run does not count as depleted.
    if (!cancellation.IsCancellationRequested()) m_Depleted = true;
}

Engine::Task<> SpawnPointRegenerative::Regenerate(Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation,
                                                  float activityStart) {
    for (;;) {
        const float elapsed = Now() - activityStart;
        // With a duration of 15, a death queued at exactly 15 seconds is still replaced. After
        // that the queue is ignored, even if kinds are waiting in it.
        if (elapsed <= durationOfActivity && !m_AliensToRegenerate.empty()) {
            // Copied out first, since the pop destroys the queue's own entry. Kinds are replaced
            // in the order of the deaths.
            auto kind = m_AliensToRegenerate.front();
            m_AliensToRegenerate.pop_front();
            // A replacement claims one following unit, so the point keeps one place while it regenerates.
            m_ObservedAliens.ObserveAlienUntilDeath(
                co_await ReserveQuotaAndSpawnAlien(spawner, SingleSpawn{kind, false, 1}, nullptr, cancellation));
            co_await Engine::Wait::RealSeconds(m_DelayBetweenSpawns);
            continue;
        }
        if (elapsed > durationOfActivity) co_return;
        // With nothing to replace, the queue is looked at again in the next frame; without this
        // wait the loop would block the game.
        co_await Engine::Wait::NextFrame();
        if (cancellation.IsCancellationRequested()) co_return;
    }
}

}  // namespace Kelvo
