/*
 * Checks the camera's conversions between world, viewport and screen, and how poses, models,
 * lighting and graphics quality reach the renderer. Tests that draw take the shared window with
 * UseWindow and pass true to Frames, because the quality is handed over, and a bad pose reported,
 * when a picture is made. The graphics quality and the current lighting are program-wide, so the
 * tests that change the quality end by setting a default one.
 */
#include "../WorldFixture.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/Lighting.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/ModelLibrary.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/WorldRendering.h"

#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ViewportAndWorldPointsConvertBothWaysWithSignedDepth) {
    Ref<GameObject> eye = Make("Eye", {1, 2, 3});
    eye->transform().SetEulerAngles({0, 90, 0});  // looking along +x
    Ref<SceneCamera> camera = eye->AddComponent<SceneCamera>();
    camera->SetFieldOfView(60);

    // The point is 10 units straight ahead, so it lands in the middle of the viewport. The z that
    // comes back is the distance along the view in world units, not a depth squeezed into 0 to 1.
    Vector3 ahead = camera->WorldToViewportPoint({11, 2, 3});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_NEAR(camera->WorldToViewportPoint({-9, 2, 3}).z, -10, 1e-4f) << "behind reads negative";
    // Up on screen is up in the world; a 60 degree view spans tan(30) * depth above the centre at the top.
    EXPECT_NEAR(camera->WorldToViewportPoint({11, 2 + 10 * std::tan(glm::radians(30.f)), 3}).y, 1, 1e-3f);

    struct Case {
        Vector3 viewport;
    };
    // The centre alone would hide a mistake in the perspective divide, so two opposite corners and
    // an off-centre point are tried as well, each at its own depth.
    for (Case c : {Case{{0.5f, 0.5f, 4}}, Case{{0, 0, 1}}, Case{{0.9f, 0.2f, 50}}, Case{{1, 1, 0.5f}}}) {
        Vector3 world = camera->ViewportToWorldPoint(c.viewport);
        Vector3 back = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(back.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(back.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(back.z, c.viewport.z, 1e-3f);
    }
    Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::dot(ray.direction, Vector3(1, 0, 0)), 1, 1e-4f);
    Vector3 screen = camera->WorldToScreenPoint({11, 2, 3});
    // The viewport's middle on a 540 by 960 screen: 0.5 * 540 = 270 and 0.5 * 960 = 480.
    EXPECT_NEAR(screen.x, 270, 0.01f);
    EXPECT_NEAR(screen.y, 480, 0.01f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    Ref<SceneCamera> first = Make("First")->AddComponent<SceneCamera>();
    Ref<GameObject> tagged = Make("Tagged");
    tagged->SetTag("MainCamera");
    Ref<SceneCamera> main = tagged->AddComponent<SceneCamera>();
    EXPECT_EQ(SceneCamera::main(), main);
    // Switching off the component is enough to lose the role, although its object stays active and
    // keeps the tag.
    main->SetEnabled(false);
    EXPECT_EQ(SceneCamera::main(), first);
    // An inactive object counts like a disabled camera, and with no candidate left the result is
    // empty, which callers must expect.
    first->gameObject().SetActive(false);
    EXPECT_FALSE(SceneCamera::main());
}

TEST_F(CameraTest, ANaNPoseOnARendererIsAnErrorLineAndAZeroScaleIsQuiet) {
    UseWindow(64, 64);
    Make("Eye", {0, 1, -5})->AddComponent<SceneCamera>();
    struct Case {
        const char* name;
        Vector3 position, scale;
        const char* error;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c :
         {Case{"nan", {nan, 0, 0}, {1, 1, 1}, "not a number"}, Case{"flat", {0, 0, 0}, {1, 0, 1}, nullptr}}) {
        // A zero scale is legal (things grow in from nothing): quiet, and nothing drawn.
        errors.clear();
        Ref<GameObject> crate = Make(c.name, c.position);
        crate->transform().SetLocalScale(c.scale);
        Ref<MeshRenderer> renderer = crate->AddComponent<MeshRenderer>();
        renderer->SetMesh(MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1}).Build(c.name), {New<Material>("Lit")});
        // Three pictures, so that an error logged anew at each one would give three lines and fail
        // the count of one below.
        Frames(3, true);
        if (!c.error) {
            EXPECT_TRUE(errors.empty()) << c.name << ": " << errors.front();
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.name << " is reported once";
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
        // The crate goes before the next case starts; a NaN crate still in the scene could log
        // into a case that must stay quiet.
        Destroy(crate);
        Frames(1);
    }
    errors.clear();
}

TEST_F(CameraTest, ASkinnedFigureGrowingInFromNothingIsQuiet) {
    if (!HasArt()) GTEST_SKIP() << "the art is not built";
    UseWindow(64, 64);
    Make("Eye", {0, 1, -5})->AddComponent<SceneCamera>();
    Ref<GameObject> zombie = Make("Zombie", {0, 0, 0});
    zombie->transform().SetLocalScale({0, 0, 0});
    // The model is set while the object is inactive, so the figure is already scaled to zero when
    // it is first enabled and drawn.
    zombie->SetActive(false);
    zombie->AddComponent<ModelRenderer>()->SetModel("art/models/zombie");
    zombie->SetActive(true);
    Frames(3, true);
    EXPECT_TRUE(errors.empty()) << "a skin scaled to nothing has no bone to report: " << errors.front();
    zombie->transform().SetLocalScale({1, 1, 1});
    Frames(3, true);
    // Looks for the pose error alone, so an error line about something else does not fail this
    // part.
    for (const std::string& error : errors)
        EXPECT_EQ(error.find("not a number"), std::string::npos) << "grown, it poses: " << error;
}

TEST_F(CameraTest, ModelsBelongToTheWindowWhoseContextMadeTheirMeshes) {
    if (!HasArt()) GTEST_SKIP() << "the art is not built";
    UseWindow();
    Ref<Model> shared = ModelLibrary::Load("art/models/zombie");
    ASSERT_TRUE(shared);
    // UseWindow keeps its window in a static, so letting go of it here and asking again brings
    // back the same GL context, and the library must hand out the very same model.
    WorldRendering::SetWindow({});
    UseWindow();
    EXPECT_EQ(ModelLibrary::Load("art/models/zombie").get(), shared.get()) << "the same window keeps its models";

    WindowSettings settings;
    settings.offscreen = true, settings.vsync = false;
    Ref<Window> other = Window::Open(settings);
    ASSERT_TRUE(other);
    // GL objects are made in the context that is current, so the second window has to be made
    // current before the model is loaded for it.
    other->MakeCurrent();
    WorldRendering::SetWindow(other);
    Ref<Model> own = ModelLibrary::Load("art/models/zombie");
    EXPECT_NE(own.get(), shared.get()) << "another context cannot draw the first one's meshes";
    WorldRendering::SetWindow({});
    // The test's hold on the model ends before the window closes, because GL objects can only be
    // deleted while their context exists.
    own = {};
    other = {};
    Ref<Model> after = ModelLibrary::Load("art/models/zombie");
    EXPECT_NE(after.get(), own.get()) << "the window that owned them has closed";
    // Makes the shared window current again, since the context that was current has gone with the
    // other window.
    UseWindow();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CameraTest, FreeingTheScenesAssetsLetsGoOfTheModelsThatNothingShows) {
    if (!HasArt()) GTEST_SKIP() << "the art is not built";
    UseWindow();
    Ref<Model> shown = ModelLibrary::Load("art/models/zombie");
    // A weak reference, so the test does not keep this model in use itself. The Ref returned by
    // Load ends with this statement, and the check for Alive below shows that the library still
    // holds the model until the unused ones are freed.
    Weak<Model> forgotten(ModelLibrary::Load("art/models/hands").get());
    ASSERT_TRUE(shown && forgotten.Alive());
    SceneManager::FreeUnusedAssets();
    EXPECT_EQ(ModelLibrary::Load("art/models/zombie").get(), shown.get()) << "a model in use stays shared";
    EXPECT_FALSE(forgotten.Alive()) << "a map's model goes with the map";
    EXPECT_TRUE(ModelLibrary::Load("art/models/hands")) << "and is read again when it comes back";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CameraTest, LightingSwapsAtRunTime) {
    Ref<GameObject> settings = Make("Lighting");
    // Both settings are added before either is enabled. Switching the object on then enables them
    // in the order they were added, so the later one is left as the current one.
    settings->SetActive(false);
    Ref<Lighting> day = settings->AddComponent<Lighting>();
    Ref<Lighting> night = settings->AddComponent<Lighting>();
    settings->SetActive(true);
    EXPECT_EQ(Lighting::current(), night) << "each applies as it is enabled";
    day->Apply();
    EXPECT_EQ(Lighting::current(), day);
}

TEST_F(CameraTest, ACustomReflectionStandsInForTheLightingsOwnUntilALightingAppliesAgain) {
    Ref<Lighting> lighting = Make("Lighting")->AddComponent<Lighting>();
    EXPECT_FALSE(WorldRendering::world().lighting.reflection) << "the setting names no cube";
    EXPECT_TRUE(LightingSettings::UseCustomReflection("art/lighting/street_day_reflection"));
    // Held by this test so that the cube in use after the failed request can be compared with it
    // by identity.
    const Ref<ReflectionCube> custom = WorldRendering::world().lighting.reflection;
    EXPECT_TRUE(custom);
    EXPECT_FALSE(LightingSettings::UseCustomReflection("art/lighting/no_such_reflection"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("no_such_reflection"), std::string::npos) << errors.front();
    errors.clear();
    EXPECT_EQ(WorldRendering::world().lighting.reflection, custom) << "a missing cube keeps the one in use";
    lighting->Apply();
    EXPECT_FALSE(WorldRendering::world().lighting.reflection) << "the next setting brings its own";
}

TEST_F(CameraTest, TheChosenGraphicsQualityReachesEachNewRendererAtItsNextPicture) {
    UseWindow();
    GraphicsQuality::current() = GraphicsQuality{};
    GraphicsQuality::current().level = 1;
    GraphicsQuality::current().resolutionScale = 0.7f;
    GraphicsQuality::current().glow = false;
    // The quality is a plain object that can be written at any time; the renderer's settings are
    // looked at only after a picture has picked the values up.
    Frames(1, true);
    EXPECT_EQ(WorldRendering::renderer()->settings.resolutionScale, 0.7f);
    EXPECT_FALSE(WorldRendering::renderer()->settings.glow);

    // The window is dropped and set again without touching the quality, so the 0.7 read afterwards
    // shows that the choice outlives the change of window.
    WorldRendering::SetWindow({});
    UseWindow();
    Frames(1, true);
    EXPECT_EQ(WorldRendering::renderer()->settings.resolutionScale, 0.7f);
    // Puts back the defaults for the tests that follow, and the picture after it shows that going
    // back reaches the renderer too.
    GraphicsQuality::current() = GraphicsQuality{};
    Frames(1, true);
    EXPECT_EQ(WorldRendering::renderer()->settings.resolutionScale, 1.0f);
    EXPECT_TRUE(WorldRendering::renderer()->settings.glow);
}

TEST_F(CameraTest, TheQualitysSamplesShadowsTextureLimitAndShaderDetailReachTheRendererAndItsWarmUpIsBuiltOnce) {
    UseWindow();
    GraphicsQuality& quality = GraphicsQuality::current();
    quality.SetLevel(0);
    EXPECT_FALSE(quality.shadows);
    EXPECT_EQ(quality.textureMipLimit, 1);
    quality.SetLevel(99);
    EXPECT_EQ(quality.antiAliasing, GraphicsQuality::presets().back().antiAliasing) << "beyond the presets: the last";
    // One shader on each side of the limit for full detail: Lit, capped at 201, is passed to the
    // renderer as a low detail shader, while Unlit, capped at 401, is not.
    quality.shaderMaximumLod = {{"Lit", 201}, {"Unlit", 401}};
    ShaderVariant skinned, dissolve;
    skinned.skinned = true;
    dissolve.shader = "Dissolve";
    // The list works as a queue: the next picture builds the variants and empties it, so later
    // pictures do not build them again.
    quality.warmUp = {skinned, dissolve};
    Frames(1, true);
    // A reference to the renderer's own settings, good only as long as that renderer lives; the
    // window is not changed in this test.
    const RenderSettings& settings = WorldRendering::renderer()->settings;
    EXPECT_EQ(settings.antiAliasing, 4);
    EXPECT_TRUE(settings.shadows);
    EXPECT_EQ(settings.lowDetailShaders, std::vector<std::string>{"Lit"});
    EXPECT_TRUE(quality.warmUp.empty()) << "built at the picture";
    EXPECT_FALSE(quality.IsFullDetail("Lit"));
    EXPECT_TRUE(quality.IsFullDetail("Unlit"));
    EXPECT_TRUE(quality.IsFullDetail("Outline")) << "an unlisted shader draws at full detail";
    Frames(1, true);
    EXPECT_EQ(WorldRendering::renderer()->samples(), 4) << "the main target smooths edges";
    // The name is a reference, so this assignment resets the program-wide quality and not a local
    // copy; the next picture brings the samples back to 1.
    quality = GraphicsQuality{};
    Frames(1, true);
    EXPECT_EQ(WorldRendering::renderer()->samples(), 1);
}

}  // namespace
}  // namespace Engine::Testing
