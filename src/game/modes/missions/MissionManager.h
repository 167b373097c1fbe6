#pragma once
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/spawning/ZombieSubstitutes.h"
#include "game/modes/missions/IMission.h"

namespace Tarnwick::Core {
class AssetsLoader;
class ConfigurationsModule;
class LocalizationModule;
class SceneLoader;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AssetsPreDownloadManager;
class KelvoIAPManager;
class MissionMetaData;
class MissionsMetaData;
class OfflineManager;
class PlayerManager;

/// Published just before the game scene is unloaded, so that its managers release what they loaded.
class BeforeGameSceneDestroyed : public Engine::Object {
public:
    static void Describe(Engine::Type<BeforeGameSceneDestroyed>& type) { type.Name("Kelvo::BeforeGameSceneDestroyed"); }
};

/// The one way into a mission of any mode and back to the menu. It lives with the services that stay loaded,
/// since it swaps both the menu and the game scenes.
class MissionManager : public Tarnwick::Core::GameManager {
public:
    /// Where a map scene's file is in the content: a bare name lives with the missions' maps.
    static std::string LevelKey(const std::string& levelName);

    static void Describe(Engine::Type<MissionManager>& type) {
        type.Name("Kelvo::MissionManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Optional<Engine::Ref<OfflineManager>> offlineManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader = {},
                   Engine::Optional<Engine::Ref<AssetsPreDownloadManager>> assetsPreDownloadManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {},
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations = {});

    /// Starts a fully prepared mission: heroes assigned, the server told, the content present. Refused, with a
    /// logged error, while another mission runs.
    virtual void StartMission(Engine::Ref<IMission> mission);
    /// True when the mission may start: what it needs is on the device, downloaded first when it was missing.
    virtual Engine::Task<bool> PreDownloadMissionAssets(Engine::Ref<IMission> mission);
    virtual Engine::Task<bool> AreMissionDataDownloaded(Engine::Ref<IMission> mission);
    /// Leaves the mission for the menu of the current mode.
    virtual Engine::Task<> DestroyGameSceneAndLoadMenuScene();
    /// The ids of the mission's first and second wingman, each only when assigned.
    static std::vector<std::string> GetWingMenInMission(const IMission& mission);
    /// Everything the mission needs: its own keys, the game scene, then the heroes' content.
    std::vector<std::string> ExtractDependencies(const IMission& mission) const;
    /// The entry of the mission's map and number, never none: a mission without one gets a fresh placeholder that
    /// says so, and each such query logs again.
    Engine::Ref<MissionMetaData> GetMetaData(const IMission& mission) const;
    /// The keys of a mission that swaps enemy kinds the player has not met: its map and scenario, the content of
    /// every kind that may stand in for one of its kinds, then the rest of its entry's. The swap happens in the
    /// mission, where no download can wait.
    std::vector<std::string> SubstitutedMissionKeys(const IMission& mission) const;

    /// The mission being played, or the last one; it stays set after the end for the end screens.
    /// Chooses the mission a game scene loaded by other means plays (the driver's straight start of a map).
    void SelectMission(Engine::Ref<IMission> mission) { m_SelectedMission = std::move(mission); }
    virtual Engine::Ref<IMission> selectedMission() const { return m_SelectedMission; }
    bool isInMission() const { return m_IsInMission; }
    /// The menu scene that a mission replaces and leads back to.
    std::string MenuScene() const;

private:
    Engine::Task<> SwitchToMission(Engine::Ref<IMission> mission);
    /// A mission whose scenes did not all load goes back to the menu it came from, with nothing of it left.
    Engine::Task<> RecoverFromFailedStart(Engine::Ref<IMission> mission, std::vector<std::string> missionScenes);
    Engine::Task<> LeaveMission();
    Engine::Task<> FadeOutSoundEffects();
    void PreloadMenuFont();
    /// Unloads those of the scenes that are loaded, and loads the menu of the current mode unless it is there.
    Engine::Task<> ReturnToMenu(std::vector<std::string> scenes);

    Engine::Ref<Tarnwick::Core::SceneLoader> m_SceneLoader;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<OfflineManager> m_OfflineManager;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<AssetsPreDownloadManager> m_AssetsPreDownloadManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<KelvoIAPManager> m_IAPManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    /// Read on first use, once the tables are loaded.
    mutable ZombieSubstitutes m_Substitutes;
    Engine::Ref<MissionsMetaData> m_MetaData;
    Engine::Ref<IMission> m_SelectedMission;
    bool m_IsInMission = false;
};

}  // namespace Kelvo
