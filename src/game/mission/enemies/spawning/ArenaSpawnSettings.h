#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/enemies/spawning/SpawnGroup.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class ArenaConstants;
class EnemyInGameIntroductionManager;
class SpawnPointBase;
class ZombiesSubstitutionManager;

/// Which group a spawn point sends in one arena wave.
struct ArenaSpawn {
    static void Describe(Engine::Type<ArenaSpawn>& type);

    Engine::Ref<SpawnGroup> spawnGroup;
    Engine::Ref<SpawnPointBase> spawnPoint;
};

/// One authored arena wave: its spawns, in order.
struct ArenaWave {
    static void Describe(Engine::Type<ArenaWave>& type);

    std::vector<ArenaSpawn> spawns;
};

/// The waves of an arena map, on its mission description: the arena and titan providers play them, and the
/// mission loads the kinds they use.
class ArenaSpawnSettings : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaSpawnSettings>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductions,
                   Engine::Optional<Engine::Ref<ZombiesSubstitutionManager>> substitutions);

    /// The kinds of every wave's groups, in order, repeats kept. With `swap` the kinds the player has not met
    /// are first replaced, when the arena substitutes them.
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes(bool swap);
    /// Gives every spawn a copy of its group in which kinds that need an introduction are substituted; the
    /// authored groups stay as they are.
    void SwapNonIntroducedEnemies();
    /// Authoring aid: appends copies of the last wave until there are `count` waves.
    void FillTestData(size_t count);
    /// Whether the arena substitutes kinds the player has not met ("substituteNonIntroducedEnemies" above 0).
    bool substituteNonIntroducedZombies() const;

    std::string configName;
    std::vector<ArenaWave> waves;

private:
    Engine::Ref<ArenaConstants> m_Constants;
    Engine::Ref<EnemyInGameIntroductionManager> m_EnemyInGameIntroductionManager;
    Engine::Ref<ZombiesSubstitutionManager> m_ZombiesSubstitutionManager;
};

}  // namespace Kelvo
