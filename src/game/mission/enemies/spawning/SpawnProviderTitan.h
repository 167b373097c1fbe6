#pragma once

#include "engine/core/Event.h"
#include "game/mission/enemies/spawning/SpawnProviderWaves.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ICrashReporter;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerController;
class TitanDamage;
class TitanMapConfig;
class TitanMapConfigRow;

/// The spawning of a titan fight: the mission's waves one after another, each once the last is cleared, with the
/// enemies' coefficients taken from the titan map's row of the titan's current level. It learns which enemy is
/// the titan from the spawner; the titan never holds a wave open.
class SpawnProviderTitan : public SpawnProviderWaves {
public:
    static void Describe(Engine::Type<SpawnProviderTitan>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Map> map, Engine::Ref<MissionManager> missionManager,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ICrashReporter>> crashReporter);

    void Spawn() override;
    void StopSpawning() override;

    /// The row of a titan level; levels past the sheet keep its last row. None without a sheet.
    const TitanMapConfigRow* GetConfigsForBossLevel(int level) const;
    const Engine::Ref<TitanDamage>& titanDamage() const { return m_Boss; }

    /// Each wave cleared.
    Engine::Event<> WaveCompleted;

private:
    void SpawnerOnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    /// A line for the crash reports: where the fight was when it went wrong.
    void Breadcrumb(const std::string& line) const;
    int maxWaves() const;

    bool BeginRun() override;
    /// Waves past the authored ones repeat the last.
    const ArenaWave* WaveAt(int32_t index) const override;
    bool IsFirstWave() const override { return m_CurrentWaveIndex == 0; }
    /// The row of the titan's level, not of the wave.
    std::optional<Coefficients> DifficultyCoefficients() const override;
    /// The row the wave's index would have as a level.
    std::optional<Coefficients> LoggedCoefficients() const override;
    const char* logTag() const override { return "Titan"; }
    bool HoldsWaveOpen(const Zombie& zombie) const override;
    void OnMissingPoint() const override;
    void OnWaveSpawned() override;
    void OnWaveCleared() override;
    void OnStoppedIdle() override;

    Engine::Ref<TitanMapConfig> m_Configs;
    Engine::Ref<TitanDamage> m_Boss;
    Engine::Ref<Tarnwick::Core::ICrashReporter> m_CrashReporter;
};

}  // namespace Kelvo
