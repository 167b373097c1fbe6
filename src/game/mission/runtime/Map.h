#pragma once
#include "framework/core/scenes/GameManager.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionSetting.h"

namespace Kelvo {

/// The map of a mission: it picks its mission setting, loads the player stage and starts the mission.
// TODO(mission): the map's start-up, its end conditions and its stages.
class Map : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<Map>& type) {
        type.Name("Kelvo::Map")
            .Base<Tarnwick::Core::GameManager>()
            .Field("missionSetting", &Map::m_MissionSetting)
            .Field("playerController", &Map::m_PlayerController)
            .Field("path", &Map::m_Path);
    }

    const Engine::Ref<MissionSetting>& missionSetting() const { return m_MissionSetting; }
    const Engine::Ref<PlayerController>& playerController() const { return m_PlayerController; }
    /// The route of the mission; none without one.
    Engine::Ref<WayPointPath> path() const { return m_Path; }

private:
    Engine::Ref<MissionSetting> m_MissionSetting;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<WayPointPath> m_Path;
};

}  // namespace Kelvo
