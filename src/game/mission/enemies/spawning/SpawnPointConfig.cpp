/*
 * Turns configured waves into the units a spawn point places, the kinds they use and the formation
 * they join. A wave with a group passes these questions on to it, while one without yields units
 * built from its count alone. SendGroupOnce works from the other side and overwrites the
 * configuration of an existing point.
 */
#include "game/mission/enemies/spawning/SpawnPointConfig.h"

#include "engine/scene/Instantiate.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"

namespace Kelvo {

void WaveConfig::Describe(Engine::Type<WaveConfig>& type) {
    type.Name("Kelvo::WaveConfig")
        .Field("spawnGroup", &WaveConfig::spawnGroup)
        .Field("count", &WaveConfig::count)
        .Field("delay", &WaveConfig::delay);
}

std::vector<SingleSpawn> WaveConfig::Units() const {
    if (spawnGroup) return spawnGroup->Units();
    // A negative count becomes an empty list; cast as it is, it would ask for a huge one.
    return std::vector<SingleSpawn>(static_cast<size_t>(std::max(count, 0)));
}

std::vector<Engine::Ref<ZombieType>> WaveConfig::GetUsedAlienTypes() const {
    return spawnGroup ? spawnGroup->GetUsedAlienTypes() : std::vector<Engine::Ref<ZombieType>>{};
}

Engine::Ref<Navigation::Formation> WaveConfig::GetFormation(bool isLeader) {
    // The copy gives each leader a formation of its own and leaves the shared template untouched.
    // Units must be asked for in order, leader first: a follower gets whatever the last leader
    // left here. A leader whose group has no template changes nothing and gets the formation
    // already held.
    if (isLeader && spawnGroup && spawnGroup->formation) m_Formation = Engine::CloneRecord(spawnGroup->formation);
    return m_Formation;
}

void SpawnPointConfig::Describe(Engine::Type<SpawnPointConfig>& type) {
    type.Name("Kelvo::SpawnPointConfig")
        .Field("pointEnabled", &SpawnPointConfig::pointEnabled)
        .Field("waves", &SpawnPointConfig::waves)
        .Field("respawnable", &SpawnPointConfig::respawnable);
}

int32_t SpawnPointConfig::totalUnits() const {
    int32_t total = 0;
    for (const WaveConfig& wave : waves) total += wave.totalUnits();
    return total;
}

void SpawnPointSingleWaveConfig::Describe(Engine::Type<SpawnPointSingleWaveConfig>& type) {
    type.Name("Kelvo::SpawnPointSingleWaveConfig")
        .Field("pointEnabled", &SpawnPointSingleWaveConfig::pointEnabled)
        .Field("spawnGroup", &SpawnPointSingleWaveConfig::spawnGroup);
}

// A point with neither of the two configuration types is left as it is.
void SendGroupOnce(SpawnPointBase& point, const Engine::Ref<SpawnGroup>& group) {
    if (auto* single = dynamic_cast<SpawnPointBaseOf<SpawnPointSingleWaveConfig>*>(&point)) {
        single->config.pointEnabled = true;
        single->config.spawnGroup = group;
    } else if (auto* multi = dynamic_cast<SpawnPointBaseOf<SpawnPointConfig>*>(&point)) {
        WaveConfig wave;
        wave.spawnGroup = group;
        wave.delay = 0;
        // The whole list is replaced, so earlier waves are gone. The new wave's default count
        // plays no part as long as its group is set.
        multi->config.waves = {wave};
    }
}

}  // namespace Kelvo
