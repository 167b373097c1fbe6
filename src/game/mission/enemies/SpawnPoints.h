#pragma once
#include "engine/scene/Component.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

/// The spawn points of a mission description and the way-point path they lie along.
// TODO(mission): the spawn points, their enemy kinds and their waves.
class SpawnPoints : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnPoints>& type) {
        type.Name("Kelvo::SpawnPoints").Base<Engine::Component>().Field("path", &SpawnPoints::m_Path);
    }
    const Engine::Ref<WayPointPath>& path() const { return m_Path; }

private:
    Engine::Ref<WayPointPath> m_Path;
};

}  // namespace Kelvo
