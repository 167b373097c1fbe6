#pragma once
#include <optional>
#include <vector>

#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class BeforeGameSceneDestroyed;
class CommentariesGameManager;
class IMission;
class KelvoPool;
class Map;
class MissionManager;
class MissionSetting;
class PlayerController;
class WeaponEffects;
class ZombieSpawner;
class ZombieType;

/// Owns the running mission: the map being played, its mission and the time it started. It loads what a mission
/// needs before it starts (enemy kinds and their pools, the wingmen's weapons, the heroes' abilities), starts it,
/// and releases those resources when the game scene goes.
class KelvoGameManager final : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<KelvoGameManager>& type) {
        type.Name("Kelvo::KelvoGameManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<MissionManager> missionManager, Engine::Ref<PlayerController> player,
                   Engine::Ref<ZombieSpawner> zombieSpawner, Engine::Ref<KelvoPool> kelvoPool,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<CommentariesGameManager> commentaries);

    Engine::Task<> InitAsync() override;
    /// Prepares the mission on a map; the map calls it once per mission.
    Engine::Task<> InitializeGame(Engine::Ref<Map> map);
    /// Starts the prepared mission.
    void StartGame();

    const Engine::Ref<Map>& map() const { return m_Map; }
    const Engine::Ref<IMission>& mission() const { return m_Mission; }
    Engine::Ref<MissionSetting> missionSetting() const;
    float missionStartTime() const { return m_MissionStartTime; }
    float timeSinceMissionStart() const;
    bool multipleAbilitiesAllowed() const { return m_MultipleAbilitiesAllowed; }

private:
    void AssignHeroes();
    Engine::Task<> LoadAlienTypes();
    Engine::Task<> LoadWeapon();
    Engine::Task<> LoadAbilities();
    void BeforeSceneDestroy(const Engine::Ref<BeforeGameSceneDestroyed>& destroyed);

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationModule;
    Engine::Ref<CommentariesGameManager> m_Commentaries;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<KelvoPool> m_KelvoPool;
    std::optional<std::vector<Engine::Ref<ZombieType>>> m_AlienTypesInUse;
    Engine::Ref<Map> m_Map;
    Engine::Ref<IMission> m_Mission;
    float m_MissionStartTime = 0;
    bool m_MultipleAbilitiesAllowed = false;
};

}  // namespace Kelvo
