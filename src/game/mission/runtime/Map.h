#pragma once
#include <vector>

#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

class GameController;
class KelvoGameManager;
class MissionModes;
class MissionModeSettings;
class PlayerController;
class SpawnPoints;
class WayPointPath;
class ZombieSpawner;

/// The map scene's manager and the spine of a mission: it waits for the running mission, picks the description of
/// its number, loads the player's stage and the lighting, lets the game manager prepare the mission, starts it,
/// and ends the game with the finish state of the first end condition that holds.
class Map : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<Map>& type) {
        type.Name("Kelvo::Map")
            .Base<Tarnwick::Core::GameManager>()
            .Field("missionSettings", &Map::missionSettings)
            .Field("missionSetting", &Map::m_MissionSetting)
            .Field("playerController", &Map::m_PlayerController)
            .Field("path", &Map::m_Path);
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<KelvoGameManager> gameManager,
                   Engine::Ref<GameController> gameController, Engine::Ref<MissionModes> missionModes,
                   Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Engine::Container> container);

    Engine::Task<> InitAsync() override;

    const Engine::Ref<MissionSetting>& missionSetting() const { return m_MissionSetting; }
    Engine::Ref<MissionModeSettings> modeSettings() const;
    Engine::Ref<SpawnPoints> spawnPoints() const;
    /// None without spawn points.
    Engine::Ref<WayPointPath> path() const;
    const Engine::Ref<PlayerController>& playerController() const { return m_PlayerController; }
    /// What travels the route: the owner of what the enemies attack when it moves on a path, otherwise the player
    /// (a defended car or zone stands still while the player rides on).
    Engine::Ref<IMoveOnPath> routeMover() const;
    const Engine::Ref<Engine::Container>& diContainer() const { return m_DiContainer; }

    /// The map's mission descriptions, in order.
    std::vector<Engine::Ref<MissionSetting>> missionSettings;

private:
    void Awake() override;
    void OnDestroy() override;
    /// The first description of the number, or none.
    Engine::Ref<MissionSetting> FindMissionSetting(int32_t number) const;
    void RegisterToMissionEndConditions();
    void UnregisterFromMissionEndConditions();
    Engine::Task<> OnMissionEndConditionTriggered(GameFinishState state);
    void MapReady();

    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<GameController> m_GameController;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<MissionSetting> m_MissionSetting;
    Engine::Ref<PlayerController> m_PlayerController;
    /// The route when the description's spawn points give none.
    Engine::Ref<WayPointPath> m_Path;
};

}  // namespace Kelvo
