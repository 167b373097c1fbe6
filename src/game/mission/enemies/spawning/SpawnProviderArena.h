#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "game/mission/enemies/spawning/SpawnProviderWaves.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class ArenaConstants;
class ArenaDifficultyConfigs;
class ArenaDifficultyConfigsRow;

/// The arena's endless waves: from the player's last checkpoint of five waves, one authored wave after the
/// other, each when the last is cleared, under the difficulty row of its block of five waves. Past the
/// mission's last wave the last few authored waves repeat for ever; the arena boss comes at that wave.
class SpawnProviderArena : public SpawnProviderWaves {
public:
    static void Describe(Engine::Type<SpawnProviderArena>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Map> map, Engine::Ref<MissionManager> missionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);

    /// For a provider made outside a mission: its tables.
    void SetTables(Engine::Ref<ArenaConstants> constants, Engine::Ref<ArenaDifficultyConfigs> configs) {
        m_Constants = std::move(constants);
        m_Configs = std::move(configs);
    }
    /// The copy of the provider that the spawner plays in this mission; none when it plays another kind.
    static Engine::Ref<SpawnProviderArena> Running(const Engine::Ref<ZombieSpawner>& spawner);

    /// The mission's last wave; five per difficulty row when the mission is no arena mission.
    int32_t maxWaves() const;
    int32_t startWaveIndex() const { return m_StartWaveIndex; }
    /// The boss's health in the running wave's difficulty row.
    float bossHP() const;
    /// The row of a wave index: one per block of five waves, the last row past the table.
    Engine::Ref<ArenaDifficultyConfigsRow> GetConfigsForWave(int32_t index) const;
    /// The authored wave that plays at an index: past the last wave the last waves repeat.
    const ArenaWave* GetCurrentWave(int32_t index) const;

    /// Each wave cleared; the index has already moved to the next.
    Engine::Event<> waveCompleted;

private:
    bool BeginRun() override;
    const ArenaWave* WaveAt(int32_t index) const override { return GetCurrentWave(index); }
    bool IsFirstWave() const override { return m_StartWaveIndex == m_CurrentWaveIndex; }
    std::optional<Coefficients> DifficultyCoefficients() const override;
    const char* logTag() const override { return "Arena"; }
    void OnWaveCleared() override { waveCompleted.Raise(); }
    float RepeatedWaves() const;

    Engine::Ref<ArenaDifficultyConfigs> m_Configs;
    Engine::Ref<ArenaConstants> m_Constants;
    int32_t m_StartWaveIndex = 0;
};

}  // namespace Kelvo
