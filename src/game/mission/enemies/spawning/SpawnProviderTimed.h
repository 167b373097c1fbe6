#pragma once
#include <vector>

#include "engine/tasks/RoutineSet.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"

namespace Kelvo {

class Map;
class SpawnPoints;
class ZombieSpawner;

/// Runs a mission in cycles: it starts the mission's spawn points, lets the player clear the enemies, brings
/// the next wave forward when the field is empty, and starts finished points again that may respawn.
class SpawnProviderTimed : public Engine::Object, public ISpawnProvider {
public:
    static constexpr float spawnDelayTreshold = 2.0f;

    static void Describe(Engine::Type<SpawnProviderTimed>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Map> map);

    void Spawn() override;
    void StopSpawning() override;
    /// One check; nothing happens while enemies live, unless it is the first.
    void SpawnNextPoint();
    const std::vector<Engine::Ref<SpawnPointBase>>& spawningPoints() const override { return m_SpawningPoints; }
    const std::vector<Engine::Ref<SpawnPointBase>>& allSpawnPoints() const override;
    bool debugEnabled() const { return m_DebugEnabled; }
    void debugEnabled(bool enabled) { m_DebugEnabled = enabled; }

private:
    struct Survey {
        bool someSpawning = false;
        bool allWaiting = true;
        float earliestDelay = 0;
    };
    Engine::Task<> CheckEverySecond();
    Survey SurveyPoints() const;
    void BringNearestWaveForward(float earliestDelay);
    void StartIdlePoints();
    void LogPoints(const Survey& survey) const;

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<SpawnPoints> m_SpawnPoints;
    Engine::Routine m_SpawningCoroutine;
    float m_NextSpawnCheckTime = 0;
    bool m_FirstSpawn = true;
    bool m_DebugEnabled = false;
    std::vector<Engine::Ref<SpawnPointBase>> m_SpawningPoints;
};

}  // namespace Kelvo
