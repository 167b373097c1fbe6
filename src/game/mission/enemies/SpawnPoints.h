#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

/// The spawn points of a mission description and the way-point path they lie along.
// TODO(mission): the spawn points, their enemy kinds and their waves.
class SpawnPoints : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnPoints>& type) {
        type.Name("Kelvo::SpawnPoints")
            .Base<Engine::Component>()
            .Field("path", &SpawnPoints::m_Path)
            .Field("spawnPointsAll", &SpawnPoints::m_SpawnPointsAll);
    }
    const Engine::Ref<WayPointPath>& path() const { return m_Path; }
    /// Where the enemies come from, in the order the mission lists them.
    const std::vector<Engine::Ref<Engine::Transform>>& spawnPointsAll() const { return m_SpawnPointsAll; }

private:
    Engine::Ref<WayPointPath> m_Path;
    std::vector<Engine::Ref<Engine::Transform>> m_SpawnPointsAll;
};

}  // namespace Kelvo
