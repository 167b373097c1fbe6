#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/enemies/spawning/SpawnGroup.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"

namespace Kelvo {

/// Which group a spawn point places in one wave.
struct ArenaSpawn {
    static void Describe(Engine::Type<ArenaSpawn>& type) {
        type.Name("Kelvo::ArenaSpawn")
            .Field("spawnGroup", &ArenaSpawn::spawnGroup)
            .Field("spawnPoint", &ArenaSpawn::spawnPoint);
    }
    Engine::Ref<SpawnGroup> spawnGroup;
    Engine::Ref<SpawnPointBase> spawnPoint;
};

/// One wave of a wave fight: its groups at their points, in authored order.
struct ArenaWave {
    static void Describe(Engine::Type<ArenaWave>& type) {
        type.Name("Kelvo::ArenaWave").Field("spawns", &ArenaWave::spawns);
    }
    std::vector<ArenaSpawn> spawns;
};

/// The waves of a wave-fight mission (arenas, titan fights), authored on its mission setting, and the base name
/// of the map's difficulty sheets.
// TODO(arena): the kinds the waves use for loading, and the substitution of kinds not yet introduced.
class ArenaSpawnSettings : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaSpawnSettings>& type) {
        type.Name("Kelvo::ArenaSpawnSettings")
            .Base<Engine::Component>()
            .Field("configName", &ArenaSpawnSettings::configName)
            .Field("waves", &ArenaSpawnSettings::waves);
    }
    std::string configName;
    std::vector<ArenaWave> waves;
};

}  // namespace Kelvo
