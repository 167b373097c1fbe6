/*
 * Checks how a quality level is chosen, changed by measured frame rates and applied to the engine.
 * Start builds a manager with the settings table, device list and level assets, and
 * ChooseStartingLevel picks from the saved statistics, the listed model or the device rules.
 * RecordMission adds samples that may move the level by a step, and SetQuality sets one directly.
 * The result shows in the shared GraphicsQuality::current, which the shader loader's test reads as
 * well. Across a Restart, the PerformanceStats record carries the state.
 */
#include <gtest/gtest.h>

#include "engine/render/GraphicsQuality.h"
#include "engine/render/Material.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneEvents.h"
#include "game/model/tables/client/QualitySettingsConfig.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/quality/ShaderLoader.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::DeviceSpecs;
using Kelvo::PerformanceManager;
using Kelvo::Quality;

/// The performance manager with the shipped level assets and device list, and thresholds of cores 6, memory
/// 3000 and 5000 MB, frequency 2000 and 2200 MHz, SDK 29, too slow below 25 and fast above 55 frames a second.
class PerformanceManagerTest : public DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        Rows<Kelvo::QualitySettingsConfig>("QualitySettingsConfig", {{"id", "Value"},
                                                                     {"AndroidGoodCPUCores", "6"},
                                                                     {"AndroidGoodMemory", "3000"},
                                                                     {"AndroidGoodCPU", "2000"},
                                                                     {"AndroidBestMemory", "5000"},
                                                                     {"AndroidBestCPU", "2200"},
                                                                     {"AndroidBestSDK", "29"},
                                                                     {"AndroidLowestCPUCores", "4"},
                                                                     {"AndroidLowestMemory", "2000"},
                                                                     {"AndroidLowestCPU", "1500"},
                                                                     {"LowQualityFps", "25"},
                                                                     {"HighQualityFps", "55"}});
    }
    // The current quality is shared by the whole process, so a level set here would leak into the
    // next test.
    void TearDown() override {
        Engine::GraphicsQuality::current() = {};
        DeviceRecordsTest::TearDown();
    }

    /// A start of the program on this device, with a 540 pixel wide window.
    Ref<PerformanceManager> Start(const DeviceSpecs& device) {
        auto holder = Engine::GameObject::Create("Performance");
        // The holder is switched off before the component is added, so the manager can be given
        // its tables and assets before ChooseStartingLevel uses them.
        holder->SetActive(false);
        auto manager = holder->AddComponent<PerformanceManager>();
        manager->Construct(persistence, configurations, {});
        manager->devicesQualityLevels =
            Engine::DefinitionAssets::Load<Kelvo::DevicesQualityLevels>("definitions/Quality/Devices");
        // From worst to best, in the order of the Quality values: Shitty is 0, Low is 2 and Best
        // is 4, the same numbers that index the engine's presets.
        for (const char* level : {"Shitty", "Lowest", "Low", "Good", "Best"})
            manager->qualitySettings.push_back(
                Engine::DefinitionAssets::Load<Kelvo::QualitySetting>(std::string("definitions/Quality/") + level));
        manager->ChooseStartingLevel(device, 540);
        return manager;
    }
    // Above the limits for Best in memory, frequency and SDK, and under a model name of its own,
    // so the rules decide. Tests that need a weaker or a listed device change one field.
    static DeviceSpecs Phone() { return DeviceSpecs{2400, 1080, true, 8, 6000, 2400, 33, "Unlisted Phone"}; }
};

TEST_F(PerformanceManagerTest, TheDeviceRulesChooseTheFirstLevel) {
    struct Case {
        const char* what;
        DeviceSpecs device;
        Quality expected;
    };
    // A value equal to its limit counts as not above it: SDK 29 and memory 5000 miss Best, while 4
    // cores or a frequency of 1500 already mean Lowest. Four cores do so in spite of a large
    // screen, and a 720 pixel screen holds strong hardware at Low.
    const std::vector<Case> cases{
        {"strong, new system", Phone(), Quality::Best},
        {"strong, SDK at the limit", {2400, 1080, true, 8, 6000, 2400, 29, "x"}, Quality::Good},
        {"memory at the limit", {2400, 1080, true, 8, 5000, 2400, 33, "x"}, Quality::Good},
        {"portrait large screen", {1080, 2400, false, 8, 6000, 2400, 33, "x"}, Quality::Best},
        {"small screen", {1600, 720, true, 8, 6000, 2400, 33, "x"}, Quality::Low},
        {"little memory", {1600, 720, true, 8, 1500, 2400, 33, "x"}, Quality::Lowest},
        {"few cores", {2400, 1080, true, 4, 6000, 2400, 33, "x"}, Quality::Lowest},
        {"slow processor", {1600, 720, true, 8, 6000, 1500, 33, "x"}, Quality::Lowest},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty record; otherwise the level kept from the case before
        // would be used in place of the rules.
        Restart();
        store->SetString("PerformanceStats", "{}");
        EXPECT_EQ(Start(c.device)->quality(), c.expected) << c.what;
    }
}

// A slow first mission lowers the level at once; the picture shrinks inside the window, and the next start keeps
// the level. Good frame rates never climb back to a level that proved too slow.
TEST_F(PerformanceManagerTest, ASlowFirstMissionLowersTheLevelForGood) {
    DeviceSpecs device = Phone();
    device.sdk = 29;
    auto manager = Start(device);
    ASSERT_EQ(manager->quality(), Quality::Good);
    EXPECT_EQ(Engine::GraphicsQuality::current().resolutionScale, 1.0f);

    // The first mission counts alone: 20 is below 25, so one sample moves Good a step down.
    manager->RecordMission(20);
    EXPECT_EQ(manager->quality(), Quality::Low);
    EXPECT_FLOAT_EQ(Engine::GraphicsQuality::current().resolutionScale, 0.7f);
    EXPECT_EQ(Engine::GraphicsQuality::current().level, 2);
    EXPECT_FALSE(manager->fullResolution());

    // 60 lies above 55 and three samples would do, but Good is recorded as already tried, so the
    // climb is barred.
    for (int i = 0; i < 5; ++i) manager->RecordMission(60);
    EXPECT_EQ(manager->quality(), Quality::Low);

    Restart();
    auto again = Start(device);
    EXPECT_EQ(again->quality(), Quality::Low);
    EXPECT_EQ(again->stats().alreadyTriedQuality(), Quality::Good);
}

TEST_F(PerformanceManagerTest, LaterChangesNeedThreeSamplesAndTheThresholdsThemselvesChangeNothing) {
    for (float threshold : {25.0f, 55.0f}) {
        Restart();
        // playedFirstGame turns off the rule that one slow sample is enough; 2 is Low.
        store->SetString("PerformanceStats", R"({"playedFirstGame":true,"currentQuality":2})");
        auto manager = Start(Phone());
        const float first = threshold == 25 ? 10 : 60;
        manager->RecordMission(first);
        manager->RecordMission(threshold);
        EXPECT_EQ(manager->quality(), Quality::Low) << "two samples are not enough";
        // The third sample brings the average exactly to the threshold: 75 - 10 - 25 = 40 for 25,
        // and 165 - 60 - 55 = 50 for 55.
        manager->RecordMission(3 * threshold - first - threshold);
        EXPECT_EQ(manager->quality(), Quality::Low) << threshold << " on average";
    }
    // The next start keeps the three samples of 55 on average; one more above it raises the level.
    auto manager = Start(Phone());
    // 90 enters as 60, so the average becomes (165 + 60) / 4 = 56.25, just over 55.
    manager->RecordMission(90);
    EXPECT_EQ(manager->stats().fpsFromGame.back().fps, 60) << "a rate above 60 counts as 60";
    EXPECT_EQ(manager->quality(), Quality::Good);
    for (const Kelvo::FpsSample& sample : manager->stats().fpsFromGame)
        EXPECT_EQ(sample.quality, Quality::Low) << "old samples of the new level no longer count";
}

TEST_F(PerformanceManagerTest, AListedModelStartsAtItsLevelAndTheSamplesStayAHundred) {
    // The saved 0 is the worst level, yet the listed model's own level takes its place.
    store->SetString("PerformanceStats", R"({"playedFirstGame":true,"currentQuality":0})");
    DeviceSpecs device = Phone();
    device.model = "Steam Deck";
    auto manager = Start(device);
    EXPECT_EQ(manager->quality(), Quality::Good);

    // Rates from 0 to 49 would otherwise move the level while the list fills up.
    manager->disableAutoQualityAdjust = true;
    // 101 samples, one more than is kept: the first, of 0, is dropped and the second, of 1, moves
    // to the front.
    for (int i = 0; i < 101; ++i) manager->RecordMission(static_cast<float>(i % 50));
    EXPECT_EQ(manager->stats().fpsFromGame.size(), 100u);
    EXPECT_EQ(manager->stats().fpsFromGame.front().fps, 1);
    EXPECT_EQ(manager->quality(), Quality::Good);
}

// The scene loader names a destroyed scene by its key; the game scene's key counts as the end of a mission, a
// level scene's does not.
TEST_F(PerformanceManagerTest, TheGameScenesEndRecordsTheMissionByItsKey) {
    auto manager = Start(Phone());
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    // PerformanceManager's own Construct hides the one of its base, hence the qualified call. It
    // hands over the bus, and InitAsync is done before anything is published.
    manager->GameManager::Construct(manager->gameObject().AddComponent<Tarnwick::Core::Scene>(), bus);
    ASSERT_TRUE(manager->InitAsync().IsDone());
    for (const char* key : {"scenes/missions/street01", "kelvoMenuScene", "scenes/start/kelvoGameScene"})
        bus->Publish(Engine::New<Tarnwick::Core::SceneDestroyedEvent>(key));
    ASSERT_EQ(manager->stats().fpsFromGame.size(), 1u);
    EXPECT_TRUE(manager->stats().playedFirstGame);
}

TEST_F(PerformanceManagerTest, ALevelSetsTheEnginesPresetAndAListedModelsTextureLimitIsTheLeastItGets) {
    auto best = Start(Phone());
    ASSERT_EQ(best->quality(), Quality::Best);
    // A reference, so the checks below see each later change, also those after the restart.
    const Engine::GraphicsQuality& engine = Engine::GraphicsQuality::current();
    EXPECT_EQ(engine.level, 4);
    EXPECT_EQ(engine.antiAliasing, Engine::GraphicsQuality::presets()[4].antiAliasing);
    EXPECT_EQ(best->multiSampling(), engine.antiAliasing);
    EXPECT_TRUE(engine.shadows);
    EXPECT_TRUE(best->shadows());
    EXPECT_EQ(engine.textureMipLimit, 0);
    best->multiSampling(2);
    EXPECT_EQ(engine.antiAliasing, 2) << "the next picture draws with two samples";

    Restart();
    DeviceSpecs device = Phone();
    device.model = "Raspberry Pi 5 Model B";  // listed at Low, with half-size textures
    auto listed = Start(device);
    ASSERT_EQ(listed->quality(), Quality::Low);
    EXPECT_EQ(listed->GetTextureResolution(), Kelvo::TextureResolution::Sd);
    EXPECT_EQ(engine.textureMipLimit, 1) << "raised above the preset's full size";
    listed->SetQuality(Quality::Shitty);
    EXPECT_FALSE(engine.shadows);
    EXPECT_FALSE(listed->shadows());
    EXPECT_EQ(listed->multiSampling(), Engine::GraphicsQuality::presets()[0].antiAliasing);
    // The larger of the preset's limit and the device's 1 wins, as a higher mip limit means
    // smaller textures.
    EXPECT_EQ(engine.textureMipLimit, std::max(Engine::GraphicsQuality::presets()[0].textureMipLimit, 1));
}

TEST_F(PerformanceManagerTest, ALevelSceneTakesTheEnemyShaderDetailAndWithoutHighEndMaterialsTheCheaperShaders) {
    auto game = Engine::SceneManager::Create("kelvoGameScene");
    auto scene = Engine::SceneManager::Create("Harbor");
    Engine::SceneManager::SetActive(*scene);
    auto map = Engine::GameObject::Create("HarborMap");
    auto lit = Engine::New<Engine::Material>("Lit"), glass = Engine::New<Engine::Material>("Transparent");
    map->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({lit, glass});
    struct Case {
        Quality level;
        int zombieLod;
        const char* mapShader;
    };
    for (const Case& c : {Case{Quality::Best, 401, "Lit"}, Case{Quality::Lowest, 201, "Unlit"}}) {
        // The material outlives a round and the loader changes it in place, so it is set back
        // first.
        lit->SetShader("Lit");
        auto manager = Start(Phone());
        manager->SetQuality(c.level);
        auto holder = Engine::GameObject::Create("Shaders");
        auto loader = holder->AddComponent<Kelvo::ShaderLoader>();
        loader->Construct(manager);
        // A pair names a shader and its cheaper replacement; at Best the pair goes unused.
        loader->shaders = {{"Lit", "Unlit"}};
        EXPECT_FALSE(loader->PrepareLevelScene(*game)) << "the game scene is no level";
        EXPECT_TRUE(loader->PrepareLevelScene(*scene));
        EXPECT_EQ(Engine::GraphicsQuality::current().shaderMaximumLod.at("Lit"), c.zombieLod);
        EXPECT_EQ(lit->shader(), c.mapShader);
        EXPECT_EQ(glass->shader(), "Transparent") << "a shader without a pair stays";
    }
}

}  // namespace StartTests
