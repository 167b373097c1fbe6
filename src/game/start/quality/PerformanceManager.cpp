/*
 * Chooses a graphics level at start, applies it to the engine, and moves it by one step as mission
 * frame rates come in. `Awake` gathers the machine's facts and hands them to
 * `ChooseStartingLevel`; later each destroyed game scene leads to `RecordMission`, which may call
 * `TryQualityChange`. Both paths end in `SetQualityLevel`, which sets the engine's level, texture
 * limit, glow and resolution. The level in force is `m_Quality`, while `m_Stats` holds the one to
 * start from next time together with the samples, so the two have to be updated together when a
 * change is to last.
 */
#include "game/start/quality/PerformanceManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderWorld.h"
#include "engine/world/rendering/LightingSettings.h"
#include "engine/world/rendering/WorldRendering.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/performance/FPSCounter.h"
#include "framework/core/performance/FPSModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/tables/client/QualitySettingsConfig.h"
#include "game/start/launcher/Scenes.h"

namespace Kelvo {

KELVO_REGISTER(QualitySetting);
KELVO_REGISTER(DevicesQualityLevels);
KELVO_REGISTER(PerformanceStats);
KELVO_REGISTER(PerformanceManager);

namespace {

using Ids = QualitySettingsConfigIds;

// `SetQualityLevel` matches these enum names against the names of the quality settings, so
// renaming a level means renaming its setting too.
std::string NameOf(Quality quality) { return Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(quality)); }

}  // namespace

DeviceSpecs DeviceSpecs::OfThisMachine() {
    const Engine::DeviceFacts& facts = Engine::Device::facts();
    DeviceSpecs device;
    device.cores = facts.cores;
    device.memoryMegabytes = facts.memoryMegabytes;
    device.cpuMegahertz = facts.cpuMegahertz;
    device.model = facts.model;
    device.sdk = PerformanceManager::GetAndroidSDKLevel();
    Engine::Vector2Int screen{0, 0};
    if (const auto& window = Engine::WorldRendering::window()) screen = window->DisplaySize();
    // Without a window, or with a display size that is not positive, the render output's size
    // stands in.
    if (screen.x <= 0 || screen.y <= 0) screen = Engine::WorldRendering::outputSize();
    device.screenWidth = screen.x;
    device.screenHeight = screen.y;
    device.landscape = screen.x > screen.y;
    return device;
}

void PerformanceManager::Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::FPSModule>> fpsModule) {
    m_PersistenceModule = std::move(persistence);
    m_ConfigurationsModule = std::move(configurations);
    m_FpsModule = std::move(fpsModule.value);
    m_Stats = m_PersistenceModule->Load<PerformanceStats>();
}

void PerformanceManager::Awake() {
    ChooseStartingLevel(DeviceSpecs::OfThisMachine(), Engine::WorldRendering::outputSize().x);
}

Engine::Task<> PerformanceManager::InitAsync() {
    // Both subscriptions stand before the base initialisation is awaited, so events that arrive
    // during the wait are heard.
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::SceneDestroyedEvent>(this, &PerformanceManager::OnSceneDestroyed));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { FindConfig(); }));
    co_await GameManager::InitAsync();
}

void PerformanceManager::ChooseStartingLevel(const DeviceSpecs& device, int initialScreenWidth) {
    // This points into the `settings` vector of the list, so that list has to stay loaded and
    // unchanged for as long as the pointer is used.
    m_DeviceQuality = devicesQualityLevels ? devicesQualityLevels->TryGetForDevice(device.model) : nullptr;
    // The thresholds have to be looked up before `GetInitQuality` runs, because `ConfigValue`
    // gives 0 for each of them without a configuration.
    FindConfig();
    Engine::Log::Info("Screen W: {} H: {} landscape: {} cores: {} memory: {} SDK: {} model: {} frequency: {}",
                      device.screenWidth, device.screenHeight, device.landscape, device.cores, device.memoryMegabytes,
                      device.sdk, device.model, device.cpuMegahertz);
    // A listed model always starts at its listed level; otherwise a stored level stands.
    if (m_DeviceQuality)
        m_Stats->SetCurrentQuality(m_DeviceQuality->quality);
    else if (!m_Stats->currentQuality())
        m_Stats->SetCurrentQuality(GetInitQuality(device));
    // One of the branches above has filled the stored level if it was none, so the optional holds
    // a value here.
    m_Quality = *m_Stats->currentQuality();
    m_InitialScreenWidth = initialScreenWidth;
    // Five or more stored samples at this level may move it by one step at once, even for a listed
    // model. `TryQualityChange` applies the new level itself; when it returns false, nothing has
    // reached the engine yet and the chosen level is applied here.
    if (!TryQualityChange(5)) SetQualityLevel(m_Quality);
}

Quality PerformanceManager::GetInitQuality(const DeviceSpecs& device) const {
    Engine::Log::Info("m_Config!=null: {} rows {} rows {}", static_cast<bool>(m_Config),
                      m_Config && !m_Config->rows.empty(), m_Config ? m_Config->rows.size() : 0);
    if (m_DeviceQuality) return m_DeviceQuality->quality;
    // Both sides have to pass: 1920x1080 counts as large, 1280x720 does not. A square screen is
    // judged as portrait.
    const bool largeScreen = device.landscape ? device.screenWidth > 1900 && device.screenHeight > 1000
                                              : device.screenWidth > 1000 && device.screenHeight > 1900;
    const int64_t memory = device.memoryMegabytes;
    // A large screen that misses any of these thresholds falls through to the low-end rules below.
    // With no configuration all thresholds are 0: a large-screen machine with known memory and
    // clock speed and SDK level 0 gets `Good`, and a smaller one `Low`.
    if (largeScreen && device.cores >= ConfigValue(Ids::AndroidGoodCPUCores) &&
        memory > ConfigValue(Ids::AndroidGoodMemory) && device.cpuMegahertz > ConfigValue(Ids::AndroidGoodCPU)) {
        if (memory <= ConfigValue(Ids::AndroidBestMemory)) return Quality::Good;
        if (device.sdk <= ConfigValue(Ids::AndroidBestSDK)) return Quality::Good;
        return device.cpuMegahertz > ConfigValue(Ids::AndroidBestCPU) ? Quality::Best : Quality::Good;
    }
    if (memory < ConfigValue(Ids::AndroidLowestMemory)) return Quality::Lowest;
    if (device.cores <= ConfigValue(Ids::AndroidLowestCPUCores)) return Quality::Lowest;
    return device.cpuMegahertz > ConfigValue(Ids::AndroidLowestCPU) ? Quality::Low : Quality::Lowest;
}

void PerformanceManager::RecordMission(float averageFps) {
    // The sample carries the level in force now, so it has to be added before `TryQualityChange`
    // can move `m_Quality`.
    m_Stats->fpsFromGame.push_back({m_Quality, std::clamp(averageFps, 0.0f, 60.0f)});
    if (m_Stats->fpsFromGame.size() > PerformanceStats::kMaxSamples)
        m_Stats->fpsFromGame.erase(m_Stats->fpsFromGame.begin());
    // The very first mission may change the level on a single sample; later ones need three at the
    // current level. The flag is therefore set after this call.
    if (!disableAutoQualityAdjust) TryQualityChange(m_Stats->playedFirstGame ? 3 : 1);
    m_Stats->playedFirstGame = true;
    // `TryQualityChange` saves just when the level changes, and before the flag above is set, so
    // the new sample and the flag are written here.
    SaveStats();
}

bool PerformanceManager::TryQualityChange(int minCount) {
    std::vector<float> rates;
    for (const FpsSample& sample : m_Stats->fpsFromGame)
        if (sample.quality == m_Quality) rates.push_back(sample.fps);
    // The check for an empty list keeps the division below from running on zero samples when
    // `minCount` is 0 or less.
    if (static_cast<int>(rates.size()) < minCount || rates.empty()) return false;
    const float average = std::accumulate(rates.begin(), rates.end(), 0.0f) / static_cast<float>(rates.size());

    const Quality old = m_Quality;
    const auto alreadyTried = m_Stats->alreadyTriedQuality();
    // The level being left becomes the ceiling. If `Good` is too slow, the level drops to `Low`
    // and `Good` is remembered; fast missions at `Low` then propose `Good`, which is not below the
    // remembered level, so `Low` stays. An average equal to either threshold changes nothing.
    if (average < static_cast<float>(ConfigValue(Ids::LowQualityFps)) && m_Quality > Quality::Shitty) {
        m_Stats->SetAlreadyTriedQuality(m_Quality);
        m_Quality = static_cast<Quality>(static_cast<int>(m_Quality) - 1);
    } else if (average > static_cast<float>(ConfigValue(Ids::HighQualityFps)) && m_Quality < Quality::Best) {
        const auto up = static_cast<Quality>(static_cast<int>(m_Quality) + 1);
        if (!alreadyTried || up < *alreadyTried) m_Quality = up;
    }
    const bool changed = m_Quality != old;
    Engine::Log::Info("Quality {} Avg FPS: {} count: {} Quality changed: {}", NameOf(m_Quality), average, rates.size(),
                      changed);
    if (!changed) return false;

    std::string joined;
    for (float rate : rates) joined += (joined.empty() ? "" : ", ") + std::to_string(rate);
    Engine::Log::Info("{}", joined);
    // `m_Quality` is already the new level here: samples from an earlier stay at it are dropped so
    // that it is judged afresh, while those of the level just left remain.
    std::erase_if(m_Stats->fpsFromGame, [&](const FpsSample& sample) { return sample.quality == m_Quality; });
    m_Stats->SetCurrentQuality(m_Quality);
    SaveStats();
    SetQualityLevel(m_Quality);
    return true;
}

void PerformanceManager::SetFullResolution(bool full) {
    m_FullRes = full;
    // The width is the one passed at start, and at least 1 so that the division holds before any
    // was set. At 1920 the multiplier is 1080 / 1920 = 0.5625, and a reduced level draws at about
    // 0.39; at 720 it is 1.5, capped to 1, or 0.7 when reduced. A listed model's factor applies
    // before the cap.
    const float width = static_cast<float>(std::max(m_InitialScreenWidth, 1));
    float multiplier = kFullRenderWidth / width;
    if (m_DeviceQuality) multiplier *= m_DeviceQuality->resolutionScale;
    // The window keeps its size; the 3D picture is drawn at a part of it, never above it.
    float scale = std::min(multiplier, 1.0f);
    if (!full) scale *= LOWEST_RESOLUTION_MULTIPLIER;
    Engine::GraphicsQuality::current().resolutionScale = scale;
    Engine::Log::Info("Screen resolution W: {} H: {} with multiplier {}", static_cast<int>(width * scale),
                      static_cast<int>(static_cast<float>(Engine::WorldRendering::outputSize().y) * scale), multiplier);
}

void PerformanceManager::SetFog(bool on) {
    m_Fog = on;
    // The setting shown keeps the choice for when it is applied again; the picture changes now, nothing else.
    if (Engine::LightingSettings* lighting = Engine::LightingSettings::current()) lighting->SetFog(on);
    Engine::WorldRendering::world().lighting.fog = on;
}

int PerformanceManager::multiSampling() const { return Engine::GraphicsQuality::current().antiAliasing; }

void PerformanceManager::multiSampling(int samples) { Engine::GraphicsQuality::current().antiAliasing = samples; }

bool PerformanceManager::shadows() const { return Engine::GraphicsQuality::current().shadows; }

int PerformanceManager::GetAndroidSDKLevel() {
    // This platform has no Android build record to read.
    return 0;
}

// A model that is not listed gets `Hd`, whose value 0 raises no texture limit in
// `SetQualityLevel`.
TextureResolution PerformanceManager::GetTextureResolution() const {
    return m_DeviceQuality ? m_DeviceQuality->textureResolution : TextureResolution::Hd;
}

// This leaves `m_Stats` alone: a level set through `SetQuality` labels the samples that follow,
// but is not stored as the level for the next start.
void PerformanceManager::SetQualityLevel(Quality quality) {
    Engine::Log::Info("Setting performance to:{}", NameOf(quality));
    m_Quality = quality;
    Engine::GraphicsQuality& engine = Engine::GraphicsQuality::current();
    engine.SetLevel(static_cast<int>(quality));
    // A listed model's texture limit is the least it gets; this never lowers it.
    engine.textureMipLimit = std::max(engine.textureMipLimit, static_cast<int>(GetTextureResolution()));
    // Cleared first, so that a level without a setting of its own does not keep the previous one.
    // In that case the engine's level has changed, but materials, glow and resolution stay as they
    // were.
    m_QualitySetting = {};
    for (const Engine::Ref<QualitySetting>& setting : qualitySettings)
        if (setting && setting->name() == NameOf(quality)) {
            m_QualitySetting = setting;
            break;
        }
    if (!m_QualitySetting) {
        Engine::Log::Error("No quality setting named {}", NameOf(quality));
        return;
    }
    m_HighEndMaterials = m_QualitySetting->useHQMaterials;
    Engine::GraphicsQuality::current().glow = m_QualitySetting->glowSamples > 0;
    SetFullResolution(m_QualitySetting->fullResolution);
}

void PerformanceManager::OnSceneDestroyed(const Engine::Ref<Tarnwick::Core::SceneDestroyedEvent>& event) {
    // The loader names a destroyed scene by its key.
    if (Scenes::NameOf(event->sceneName()) == Scenes::gameScene) RecordMission(LastAverageFps());
}

// Runs at start and again on each data-server event. New thresholds count from the next decision;
// the current level is not judged again here.
void PerformanceManager::FindConfig() {
    if (m_ConfigurationsModule)
        m_Config = m_ConfigurationsModule->GetConfig<QualitySettingsConfig>("QualitySettingsConfig");
}

int PerformanceManager::ConfigValue(QualitySettingsConfigIds row) const {
    if (!m_Config) return 0;
    const auto found = m_Config->GetRow(row);
    return found ? found->Value() : 0;
}

float PerformanceManager::LastAverageFps() const {
    // Without a frame-rate counter the mission counts as smooth, so that nothing is lowered on no evidence.
    if (!m_FpsModule) return 60;
    const auto counter = m_FpsModule->GetCounter<Tarnwick::Core::FPSCounter>();
    return counter ? static_cast<float>(counter->averageFPS()) : 60;
}

void PerformanceManager::SaveStats() { m_PersistenceModule->Save(*m_Stats); }

}  // namespace Kelvo
