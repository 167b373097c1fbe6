/*
 * Checks the baked lighting of a map: choosing a mood and its scenario asset, filling light map
 * slots, installing light probes, colouring grass, and the geometry of an edge. The mood tests go
 * through SceneLightning, which shows one mood object, loads the scenario of the same name and
 * hands it to the renderer. The other tests call the scenario's static helpers, Grass or Edge
 * directly with small values made in memory.
 */
#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/assets/Assets.h"
#include "engine/render/LightMap.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/world/rendering/Light.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SlotOverrides.h"
#include "engine/world/rendering/WorldRendering.h"
#include "game/mission/lighting/Edge.h"
#include "game/mission/lighting/Grass.h"
#include "game/mission/lighting/SceneLightning.h"

namespace LightingTests {
namespace {

using Engine::Ref;
using Kelvo::LightningScenario;

class SceneLightningTest : public FrameworkTests::FrameworkTest {
protected:
    // The catalogue is pointed at the fixture folder, where the scenario files named in the tests
    // are found.
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Assets::Initialize({{FixtureRoot()}, {}, {}});
    }
    // Undone in the reverse order of SetUp, so the catalogue outlasts whatever the base fixture
    // tears down.
    void TearDown() override {
        FrameworkTest::TearDown();
        Engine::Assets::ResetForTests();
    }
    /// The map "Harbor" with the "Lightning" root of its day and night moods, each with a lamp, and the component
    /// that loads the moods' scenario assets.
    Ref<Kelvo::SceneLightning> Moods() {
        // The scene's name matters, because an empty scenario name is completed from it to
        // "Harbor-Day".
        map = Engine::SceneManager::Create("Harbor");
        Engine::SceneManager::SetActive(*map);
        auto root = Engine::GameObject::Create("Lightning");
        // This order fixes the indices in both vectors: 0 is day and 1 is night.
        for (const char* name : {"Harbor-Day", "Harbor-Night"}) {
            auto mood = Engine::GameObject::Create(name, &root->transform());
            moods.push_back(mood);
            lamps.push_back(mood->AddComponent<Engine::Light>());
        }
        // Added after the moods exist, since it hides them at once and the test runs no frame
        // before checking.
        return root->AddComponent<Kelvo::SceneLightning>();
    }
    Ref<Engine::Scene> map;
    std::vector<Ref<Engine::GameObject>> moods;
    std::vector<Ref<Engine::Light>> lamps;
};

// The scenario is an asset of its own, loaded by its name from the catalogue: no name means the map's day.
TEST_F(SceneLightningTest, AMissionShowsExactlyTheMoodItNamesWithItsLightsOffAndAnUnknownOneChangesNothing) {
    auto lightning = Moods();
    EXPECT_FALSE(moods[0]->activeSelf()) << "nothing shows before a mission picks";
    EXPECT_FALSE(moods[1]->activeSelf());
    // The task is not awaited and no frame runs, so the load has to finish within the call for the
    // checks below to hold.
    lightning->LoadAsync("Harbor-Night").Forget();
    EXPECT_FALSE(moods[0]->activeSelf());
    EXPECT_TRUE(moods[1]->activeSelf());
    EXPECT_FALSE(lamps[1]->enabled()) << "the mood's light is baked";
    ASSERT_TRUE(lightning->scenario());
    EXPECT_EQ(lightning->scenario()->name(), "Harbor-Night");
    EXPECT_EQ(Engine::Assets::LoadCount<LightningScenario>("definitions/lighting/Harbor-Night.xml"), 1);
    // The loaded scenario has to reach both the current lighting settings and the render world,
    // which are checked separately.
    EXPECT_EQ(Engine::LightingSettings::current(), lightning->scenario().get());
    EXPECT_EQ(Engine::WorldRendering::world().lighting.name, "Harbor-Night");

    // There is no mood of this name, so the night mood and its scenario stay in place instead of
    // leaving the map unlit.
    lightning->LoadAsync("Harbor-Fog").Forget();
    EXPECT_TRUE(moods[1]->activeSelf());
    EXPECT_EQ(lightning->scenario()->name(), "Harbor-Night");

    lightning->LoadAsync("").Forget();
    ASSERT_TRUE(lightning->scenario());
    EXPECT_EQ(lightning->scenario()->name(), "Harbor-Day");
    EXPECT_TRUE(moods[0]->activeSelf());
    // Switching moods must release the old asset; a count left at 1 would keep the night scenario
    // loaded.
    EXPECT_EQ(Engine::Assets::LoadCount<LightningScenario>("definitions/lighting/Harbor-Night.xml"), 0)
        << "the mood shown before is let go";
    EXPECT_EQ(Kelvo::SceneLightning::DefaultScenarioName("Harbor"), "Harbor-Day");
}

TEST(LightningScenarioTest, ExtraLightMapSlotsRepeatTheLastMapAndNoMapsLeaveEverySlotEmpty) {
    std::vector<Ref<Engine::LightMap>> maps{Engine::New<Engine::LightMap>(), Engine::New<Engine::LightMap>()};
    // Two maps for three slots: slots 0 and 1 take their own map and slot 2 repeats map 1.
    auto filled = LightningScenario::FillSlots(maps, 3);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_EQ(filled[0], maps[0]);
    EXPECT_EQ(filled[1], maps[1]);
    EXPECT_EQ(filled[2], maps[1]);
    // With no last map to repeat, the result still has the requested size, but its entries are
    // null.
    auto none = LightningScenario::FillSlots({}, 2);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_FALSE(none[0]);
    EXPECT_FALSE(none[1]);
}

TEST(LightningScenarioTest, ProbesOfAnotherBakeAreReportedWithBothCountsAndStillInstalled) {
    auto scene = Engine::New<Engine::LightProbes>();
    // 98 places in the scene against 100 baked values gives the mismatch that must be logged.
    scene->positions.assign(98, Engine::Vector3(0));
    std::vector<Kelvo::SphericalHarmonics> values(100);
    // Values are stored flat with nine coefficients per colour channel, so this is entry 13. After
    // installing, it is read as probe 99, coefficient 4, component y, because there the channels
    // are grouped by coefficient.
    values[99].coefficients[1 * 9 + 4] = 0.5f;  // green, fifth coefficient
    Engine::LogCapture log;
    auto installed = LightningScenario::LoadLightProbes(scene, values, "Harbor");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Please rebake the MAP! scene =98 & baked=100"), std::string::npos);
    ASSERT_TRUE(installed);
    ASSERT_EQ(installed->probes.size(), 100u);
    EXPECT_EQ(installed->probes[99][4].y, 0.5f);
    // Sampling uses only the places that have values, whichever list is longer.
    values.resize(10);
    // Now the values are the shorter list, 10 against 98 places. Sampling must stay within those
    // 10 and still return nine coefficients.
    auto fewer = LightningScenario::LoadLightProbes(scene, values, "Harbor");
    EXPECT_EQ(fewer->Sample(Engine::Vector3(1)).size(), 9u);

    // A fresh capture keeps the mismatch lines logged above out of the count.
    Engine::LogCapture missing;
    // Without baked values the scene's own probes come back unchanged, the very same object, with
    // one line logged.
    EXPECT_EQ(LightningScenario::LoadLightProbes(scene, std::nullopt, "Harbor"), scene);
    ASSERT_EQ(missing.lines().size(), 1u);
    EXPECT_EQ(missing.lines()[0], "Light probes are null, returning");
}

TEST_F(SceneLightningTest, GrassTakesOneColourPerSlotOfEachLevelAndLaterSlotsKeepTheirs) {
    auto grass = Engine::GameObject::Create("Grass");
    auto group = Engine::GameObject::Create("Patch", &grass->transform());
    auto near = Engine::GameObject::Create("LOD0", &group->transform());
    auto first = near->AddComponent<Engine::MeshRenderer>();
    // The second renderer sits below LOD0 and not on it, so the level's renderers have to be
    // searched for down the hierarchy.
    auto second = Engine::GameObject::Create("Tuft", &near->transform())->AddComponent<Engine::MeshRenderer>();
    first->SetSharedMaterials({Engine::New<Engine::Material>(), Engine::New<Engine::Material>()});
    second->SetSharedMaterials({Engine::New<Engine::Material>(), Engine::New<Engine::Material>()});
    auto component = grass->AddComponent<Kelvo::Grass>();
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // One level with three colours for four material slots. The colours run on from one renderer
    // to the next: red and green go to the first, blue to slot 0 of the second.
    component->SetBakedGrassColors({Kelvo::Grass::ColorList{{Kelvo::Grass::LodColors{{red, green, blue}}}}});
    component->LoadScene();
    // The colours are written as overrides of the renderer's slot, so a material shared with other
    // objects is not changed.
    EXPECT_EQ(Engine::SlotOverrides(*first, 0).GetColor("_Color", {}), red);
    EXPECT_EQ(Engine::SlotOverrides(*first, 1).GetColor("_Color", {}), green);
    EXPECT_EQ(Engine::SlotOverrides(*second, 0).GetColor("_Color", {}), blue);
    EXPECT_TRUE(Engine::SlotOverrides(*second, 1).IsEmpty()) << "beyond the colour list the material's colour stays";
}

TEST(EdgeTest, AnEdgeKeepsOnlyItsEndsAndPointsFromStartToEndUnlessItHasNoLength) {
    Kelvo::Edge edge({1, 0, 0}, {1, 0, 4});
    // The difference of the ends is (0, 0, 4), which is scaled to length 1.
    EXPECT_EQ(edge.direction(), Engine::Vector3(0, 0, 1));
    EXPECT_EQ(edge.length, 0) << "the placing tool measures it";
    EXPECT_FALSE(edge.facingNormalCalculated);
    // The ends are about a millionth apart, which counts as no length: the direction is zero and
    // not the result of dividing by a tiny number.
    EXPECT_EQ(Kelvo::Edge({1, 2, 3}, {1, 2, 3.000001f}).direction(), Engine::Vector3(0));
}

}  // namespace
}  // namespace LightingTests
