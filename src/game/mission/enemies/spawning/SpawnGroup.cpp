/*
 * Turns the rows of a spawn group into the ordered units a wave places. Units numbers each unit of
 * a burst with how many follow it, and SpawnPoint uses that number to reserve room for the whole
 * burst before its first unit appears.
 */
#include "game/mission/enemies/spawning/SpawnGroup.h"

#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/formation/Formation.h"

namespace Kelvo {

KELVO_REGISTER(SpawnGroup);

void GroupStats::Describe(Engine::Type<GroupStats>& type) {
    type.Name("Kelvo::GroupStats")
        .Field("zombieType", &GroupStats::zombieType)
        .Field("spawnAmount", &GroupStats::spawnAmount);
}

void SpawnGroup::Describe(Engine::Type<SpawnGroup>& type) {
    type.Name("Kelvo::SpawnGroup")
        .Base<Engine::DataAsset>()
        .Field("useFormation", &SpawnGroup::useFormation)
        .Field("formation", &SpawnGroup::formation)
        .Field("leader", &SpawnGroup::leader)
        .Field("spawnAtOnce", &SpawnGroup::spawnAtOnce)
        .Field("groups", &SpawnGroup::groups);
}

int32_t SpawnGroup::totalUnits() const {
    int32_t total = hasLeader() ? 1 : 0;
    for (const GroupStats& row : groups) total += row.spawnAmount;
    return total;
}

// With a leader and rows of 2 and 1 the total is 4, and the units carry 3, 2, 1 and 0. Without a
// leader and without spawnAtOnce each of the three units carries 0.
std::vector<SingleSpawn> SpawnGroup::Units() const {
    const int32_t total = totalUnits();
    const bool immediate = hasLeader() || spawnAtOnce;
    std::vector<SingleSpawn> units;
    int32_t spawned = 0;
    if (hasLeader()) {
        spawned = 1;
        units.push_back({leader, true, total - 1});
    }
    for (const GroupStats& row : groups)
        for (int32_t i = 0; i < row.spawnAmount; ++i) {
            ++spawned;
            units.push_back({row.zombieType, false, immediate ? total - spawned : 0});
        }
    return units;
}

// A row without a kind adds a null reference, so callers must expect one.
std::vector<Engine::Ref<ZombieType>> SpawnGroup::GetUsedAlienTypes() const {
    std::vector<Engine::Ref<ZombieType>> kinds;
    if (hasLeader()) kinds.push_back(leader);
    for (const GroupStats& row : groups) kinds.push_back(row.zombieType);
    return kinds;
}

// The rows are copied by value while their kinds stay shared, so changing a row of the copy leaves
// this group alone. A new field of the group must be added here too.
Engine::Ref<SpawnGroup> SpawnGroup::ShallowCopy() const {
    auto copy = Engine::New<SpawnGroup>();
    copy->SetIdentity(name(), path());
    copy->useFormation = useFormation;
    copy->formation = formation;
    copy->leader = leader;
    copy->spawnAtOnce = spawnAtOnce;
    copy->groups = groups;
    return copy;
}

}  // namespace Kelvo
