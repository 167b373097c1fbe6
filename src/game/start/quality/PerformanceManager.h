#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/quality/DevicesQualityLevels.h"
#include "game/start/quality/PerformanceStats.h"
#include "game/start/quality/Quality.h"
#include "game/start/quality/QualitySetting.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class FPSModule;
class PersistenceModule;
class SceneDestroyedEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class QualitySettingsConfig;
enum class QualitySettingsConfigIds;

/// What the device rules judge a machine by. The screen is the display's, not the window's.
struct DeviceSpecs {
    int screenWidth = 0;
    int screenHeight = 0;
    bool landscape = false;
    int cores = 1;
    int64_t memoryMegabytes = 0;
    int cpuMegahertz = 0;
    /// The phone system's level; 0 where there is none.
    int sdk = 0;
    std::string model;

    /// This machine as the platform describes it.
    static DeviceSpecs OfThisMachine();
};

/// Picks one of five graphics quality levels for the device and applies it: first from the list of known
/// models or the device rules, then from the frame rates that real missions reach. A level that proved too slow
/// is never climbed back to. The level, the samples and the history are kept on the device.
class PerformanceManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PerformanceManager>& type) {
        type.Name("Kelvo::PerformanceManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("devicesQualityLevels", &PerformanceManager::devicesQualityLevels)
            .Field("qualitySettings", &PerformanceManager::qualitySettings);
    }
    static constexpr float LOWEST_RESOLUTION_MULTIPLIER = 0.7f;
    /// The render width of full-resolution levels, in pixels.
    static constexpr float kFullRenderWidth = 1080;

    /// Loads the stored history.
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::FPSModule>> fpsModule);
    /// Listens for the end of missions and for newer configuration.
    Engine::Task<> InitAsync() override;

    /// Chooses the starting level for a machine and applies it.
    void ChooseStartingLevel(const DeviceSpecs& device, int initialScreenWidth);
    /// The level the device rules give a machine that the list does not name.
    Quality GetInitQuality(const DeviceSpecs& device) const;
    /// Records a finished mission's average frame rate at the current level, and adjusts the level.
    void RecordMission(float averageFps);
    /// Moves one level down when the samples of the current level are too slow, or up when they are fast;
    /// changes nothing with fewer than `minCount` samples. True when the level changed.
    bool TryQualityChange(int minCount);

    Quality quality() const { return m_Quality; }
    void SetQuality(Quality quality) { SetQualityLevel(quality); }
    const Engine::Ref<QualitySetting>& qualitySetting() const { return m_QualitySetting; }
    bool highEndMaterials() const { return m_HighEndMaterials; }
    bool fullResolution() const { return m_FullRes; }
    /// Draws the 3D picture at the full render width, or at 70 % of it; the window keeps its size.
    void SetFullResolution(bool full);
    TextureResolution GetTextureResolution() const;
    bool fog() const { return m_Fog; }
    /// Switches the fog of the light setting in use, at once.
    void SetFog(bool on);
    /// The engine's anti-aliasing samples per pixel of the 3D picture; the next picture draws with a new count.
    int multiSampling() const;
    void multiSampling(int samples);
    /// True while the engine draws shadows.
    bool shadows() const;
    /// The platform's Android SDK level; 0 on a platform that is no Android.
    static int GetAndroidSDKLevel();
    const PerformanceStats& stats() const { return *m_Stats; }

    /// The known models; none judges every machine by the device rules.
    Engine::Ref<DevicesQualityLevels> devicesQualityLevels;
    /// One per level, each named after its level.
    std::vector<Engine::Ref<QualitySetting>> qualitySettings;
    bool disableAutoQualityAdjust = false;
    /// A value that mission modes and camera effects share.
    float shadowDistance = 0;

private:
    void SetQualityLevel(Quality quality);
    void OnSceneDestroyed(const Engine::Ref<Tarnwick::Core::SceneDestroyedEvent>& event);
    void FindConfig();
    int ConfigValue(QualitySettingsConfigIds row) const;
    float LastAverageFps() const;
    void SaveStats();
    void Awake() override;

    Engine::Ref<PerformanceStats> m_Stats = Engine::New<PerformanceStats>();
    int m_InitialScreenWidth = 0;
    Quality m_Quality = Quality::Low;
    bool m_Fog = true;
    bool m_FullRes = true;
    bool m_HighEndMaterials = true;
    Engine::Ref<QualitySetting> m_QualitySetting;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::FPSModule> m_FpsModule;
    Engine::Ref<QualitySettingsConfig> m_Config;
    const DevicesQualityLevels::DeviceQuality* m_DeviceQuality = nullptr;
};

}  // namespace Kelvo
