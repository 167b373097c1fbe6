/*
 * Turns the reports of spawn points into log lines, each headed by the mission time. Waits take
 * two calls: the start report only stores the current time under the point's address, and the end
 * report looks it up and logs the difference. Quota waits and wave delays go through the same
 * ReportWaitEnded, each with its own map.
 */
#include "game/mission/enemies/spawning/SpawnPointDebuggerConsole.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

using Engine::Log;

namespace {

// Waits are measured on the engine's clock, not on the mission time printed in front of the line.
// Start and end must both read this one, or the difference means nothing.
float ConsoleNow() { return static_cast<float>(Engine::Time::time()); }

}  // namespace

float SpawnPointDebuggerConsole::missionTime() const {
    // Without a game manager the lines are still written, with a time of 0.
    return m_GameManager ? m_GameManager->timeSinceMissionStart() : 0.f;
}

std::string SpawnPointDebuggerConsole::NameOf(const Engine::Ref<SpawnPointBase>& point) {
    return point ? point->gameObject().name() : std::string("<destroyed>");
}

void SpawnPointDebuggerConsole::ReportAlienSpawned(const Engine::Ref<SpawnPointBase>& point,
                                                   const Engine::Ref<Zombie>& zombie) {
    // The enemy must not be null, unlike the point, which NameOf replaces by a placeholder when it
    // is missing.
    const Engine::Vector3 at = zombie->transform().position();
    Log::Info("SpawnDebugger {:.2f}: {} spawned alien of type {}. {} ({:.2f}, {:.2f}, {:.2f})", missionTime(),
              NameOf(point), zombie->typeName(), zombie->gameObject().name(), at.x, at.y, at.z);
}

void SpawnPointDebuggerConsole::ReportQuotaWaitStarted(const Engine::Ref<SpawnPointBase>& point,
                                                       int32_t /*requiredQuota*/) {
    // A new start of the same point overwrites the old one, so an end is measured from the latest
    // start.
    quotaWaitStarts[point.get()] = ConsoleNow();
}

void SpawnPointDebuggerConsole::ReportQuotaWaitEnded(const Engine::Ref<SpawnPointBase>& point) {
    ReportWaitEnded(quotaWaitStarts, point, "alien limit");
}

void SpawnPointDebuggerConsole::ReportWaveDelayStarted(const Engine::Ref<SpawnPointBase>& point, float /*totalDelay*/) {
    waveDelayStarts[point.get()] = ConsoleNow();
}

void SpawnPointDebuggerConsole::ReportWaveDelayEnded(const Engine::Ref<SpawnPointBase>& point) {
    ReportWaitEnded(waveDelayStarts, point, "wave delay");
}

void SpawnPointDebuggerConsole::ReportWaitEnded(const std::map<const SpawnPointBase*, float>& starts,
                                                const Engine::Ref<SpawnPointBase>& point, const char* what) const {
    // The start stays recorded: each later end of a wait of the point is measured from it.
    auto found = starts.find(point.get());
    // An end with no recorded start is dropped, since there is nothing to measure from.
    if (found == starts.end()) return;
    // A start stored at 12.0 and an end at 14.5 are logged as 2.5 seconds.
    Log::Info("SpawnDebugger {:.2f}: {} waited for {} for {:.1f} seconds.", missionTime(), NameOf(point), what,
              ConsoleNow() - found->second);
}

void SpawnPointDebuggerConsole::ReportWaveStarting(const Engine::Ref<SpawnPointBase>& point, const WaveConfig& wave,
                                                   int32_t index) {
    // The index counts from 0 and is shown from 1. A point that cycles passes its running count:
    // with three configured waves, index 3 is logged as wave 4 although it is the first wave
    // again. A wave without a group leaves the name after the dash empty.
    Log::Info("SpawnDebugger {:.2f}: {} is starting to spawn wave {} - {}", missionTime(), NameOf(point), index + 1,
              wave.spawnGroup ? wave.spawnGroup->name() : std::string());
}

}  // namespace Kelvo
