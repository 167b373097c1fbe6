/*
 * Receives the reports of spawn points and keeps just enough state to time their waits. The
 * Started reports log nothing and only note the time, so the matching Ended report needs one for
 * the same point before it.
 */
#pragma once
#include <map>

#include "game/mission/enemies/spawning/ISpawnPointDebugger.h"

namespace Kelvo {

class KelvoGameManager;

/// Writes what spawn points do into the log, for tuning missions: their waves, their waits and their enemies.
class SpawnPointDebuggerConsole : public ISpawnPointDebugger {
public:
    explicit SpawnPointDebuggerConsole(Engine::Ref<KelvoGameManager> gameManager)
        : m_GameManager(std::move(gameManager)) {}

    void ReportAlienSpawned(const Engine::Ref<SpawnPointBase>& point, const Engine::Ref<Zombie>& zombie) override;
    void ReportQuotaWaitStarted(const Engine::Ref<SpawnPointBase>& point, int32_t requiredQuota) override;
    void ReportQuotaWaitEnded(const Engine::Ref<SpawnPointBase>& point) override;
    void ReportWaveDelayStarted(const Engine::Ref<SpawnPointBase>& point, float totalDelay) override;
    void ReportWaveDelayEnded(const Engine::Ref<SpawnPointBase>& point) override;
    void ReportWaveStarting(const Engine::Ref<SpawnPointBase>& point, const WaveConfig& wave, int32_t index) override;

private:
    float missionTime() const;
    static std::string NameOf(const Engine::Ref<SpawnPointBase>& point);
    void ReportWaitEnded(const std::map<const SpawnPointBase*, float>& starts, const Engine::Ref<SpawnPointBase>& point,
                         const char* what) const;

    // The address serves only as a key: it is never followed and does not keep the point alive.
    std::map<const SpawnPointBase*, float> waveDelayStarts;
    // Kept apart from the wave delays, so that a quota wait and a delay of the same point do not
    // overwrite each other's start.
    std::map<const SpawnPointBase*, float> quotaWaitStarts;
    Engine::Ref<KelvoGameManager> m_GameManager;
};

}  // namespace Kelvo
