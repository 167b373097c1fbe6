#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

class SpawnPointBase;

/// The spawn points of a mission description, in their order along the mission's path, and that path.
class SpawnPoints : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnPoints>& type) {
        type.Name("Kelvo::SpawnPoints").Base<Engine::Component>().Field("path", &SpawnPoints::m_PointPath);
    }
    /// Gathers the active points of this object and below, loads and sorts them.
    void Load();
    /// Loads every listed point again, as a mission block is prepared.
    void UpdateInternalData();
    /// Takes the points of a stitched route, in its order, and loads them again.
    void Replace(std::vector<Engine::Ref<SpawnPointBase>> points);
    const std::vector<Engine::Ref<SpawnPointBase>>& spawnPointsAll() const { return m_SpawnPointsAll; }
    /// The given path, or else the first one beside or under this object's parent.
    const Engine::Ref<WayPointPath>& wayPointPath() const;
    void wayPointPath(Engine::Ref<WayPointPath> path) { m_PointPath = std::move(path); }
    const Engine::Ref<WayPointPath>& path() const { return wayPointPath(); }
    /// How many enemies the mission will spawn; points with no fixed number count none.
    int32_t GetEstimatedTotalEnemyCount() const;
    int32_t TotalZombieCount() const { return GetEstimatedTotalEnemyCount(); }

private:
    mutable Engine::Ref<WayPointPath> m_PointPath;
    std::vector<Engine::Ref<SpawnPointBase>> m_SpawnPointsAll;
};

}  // namespace Kelvo
