#pragma once
#include "engine/core/Event.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class MissionModeSettings;
class MissionStartedEvent;
class PerformanceManager;
class PlayerMissionSettings;
class ZombieSpawner;

/// Holds the mode and player assets of the running mission, applies the mode, plays its music and ambience, and
/// hands new progress reporters to the HUD.
class MissionModes : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<MissionModes>& type) {
        type.Name("Kelvo::MissionModes").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PerformanceManager> performanceManager,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<ZombieSpawner> spawner);

    void SetMissionSetting(Engine::Ref<Engine::Container> mapContainer, Engine::Ref<MissionModeSettings> modeSettings,
                           Engine::Ref<PlayerMissionSettings> playerSettings);
    void Apply();
    /// Injects the reporter from the map's container and tells the HUD; the mode keeps its own.
    /// The reporter the mission set last in place of its mode's own, for a HUD that opens after it; none yet.
    const Engine::Ref<Engine::Object>& missionProgressReporter() const { return m_MissionProgressReporter; }
    void SetMissionProgressReporter(const Engine::Ref<Engine::Object>& reporter);
    /// Gives the HUD back the reporter that was set before `replaced` (the mode's own for none), when `replaced`
    /// is still the one set last. It was injected when it was set, so it is not injected again.
    void HandBackMissionProgressReporter(const Engine::Ref<Engine::Object>& replaced,
                                         const Engine::Ref<Engine::Object>& before);

    const Engine::Ref<MissionModeSettings>& modeSetting() const { return m_ModeSetting; }
    const Engine::Ref<PlayerMissionSettings>& playerSettings() const { return m_PlayerSettings; }

    Engine::Event<const Engine::Ref<Engine::Object>&> ProgressReporterChanged;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnDestroy() override;

    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Engine::Container> m_MapDiContainer;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<MissionModeSettings> m_ModeSetting;
    Engine::Ref<Engine::Object> m_MissionProgressReporter;
    Engine::Ref<PlayerMissionSettings> m_PlayerSettings;
};

}  // namespace Kelvo
