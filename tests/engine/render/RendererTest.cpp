/*
 * Draws small scenes into the offscreen window and checks pixels, draw statistics and error lines.
 * Many tests start with LookDownZ, which gives a fixed view on black, so that a unit of the scene
 * falls on a known number of pixels. Effects are checked by comparing two pictures of the same
 * scene with one setting changed, or by asking for a clear difference in brightness. Draw counts
 * include passes such as the sky and the final copy, so a new pass in the renderer shifts the
 * expected numbers.
 */
#include "RenderFixture.h"

#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

class RendererTest : public RenderTest {
protected:
    // With a 60 degree view from 5 away, 120 rows cover about 5.77 units, or 21 pixels a unit at
    // the origin, which lies at (80, 60). The black background and the switched-off effects let
    // unlit colours be compared exactly.
    void LookDownZ() {
        camera->position = {0, 0, -5};
        camera->LookAt({0, 0, 0});
        camera->clear = CameraClear::Color;
        camera->clearColor = {0, 0, 0, 1};
        world->lighting.fog = false;
        renderer->settings.glow = false;
        renderer->settings.shadows = false;
    }
};

TEST_F(RendererTest, DrawsATriangleWhereTheCameraSeesIt) {
    LookDownZ();
    Ref<Mesh> triangle = MeshBuilder().Triangle({-1, -1, 0}, {0, 1, 0}, {1, -1, 0}, {}).Build("triangle");
    world->Add(triangle, {Flat("Unlit", {1, 0, 0, 1})}, Matrix4(1));
    WindowImage image = Draw();
    // Row 70 is about half a unit below the centre, and the triangle spans one unit either way.
    // Row 20 is nearly two units up, past the apex.
    EXPECT_EQ(image.At(80, 70), 0xff0000u);  // inside
    EXPECT_EQ(image.At(5, 5), 0x000000u);    // the clear colour in a corner
    EXPECT_EQ(image.At(80, 20), 0x000000u);  // above the apex
    // x is right: a triangle moved to +x shows on the right half.
    world->instances()[0]->matrix = glm::translate(Matrix4(1), Vector3(2, 0, 0));
    image = Draw();
    EXPECT_EQ(image.At(40, 70), 0x000000u);
    // Two units move the triangle some 42 pixels, to a centre near column 122.
    EXPECT_GT(Red(image.At(125, 75)), 200);
    EXPECT_EQ(renderer->stats().triangles, 1);
}

TEST_F(RendererTest, AMirroredInstanceStillShowsItsFrontFaces) {
    LookDownZ();
    renderer->settings.shadows = true;
    // A flat triangle facing the camera, symmetric about x: mirrored, it covers the same pixels.
    Ref<Mesh> triangle = MeshBuilder().Triangle({-1, -1, 0}, {0, 1, 0}, {1, -1, 0}, {}).Build("triangle");
    // A negative scale on one axis turns the winding round. Culling has to follow the sign of the
    // determinant, or the triangle would vanish as a back face.
    world->Add(triangle, {Flat("Unlit", {1, 0, 0, 1})}, glm::scale(Matrix4(1), Vector3(-1, 1, 1)));
    EXPECT_EQ(Draw().At(80, 70), 0xff0000u);
    // Mirrored twice is not mirrored at all.
    world->instances()[0]->matrix = glm::scale(Matrix4(1), Vector3(-1, -1, 1));
    // Two negative axes give a positive determinant: the triangle is turned by half a circle and
    // keeps its winding. Row 50 lies inside the upside-down shape.
    EXPECT_EQ(Draw().At(80, 50), 0xff0000u);
}

TEST_F(RendererTest, BuilderFacesPointOutwardUnderBackFaceCulling) {
    LookDownZ();
    world->Add(MeshBuilder().Box({0, 0, 0}, {2, 2, 2}, {}).Build("box"), {Flat("Unlit", {0, 1, 0, 1})}, Matrix4(1));
    EXPECT_EQ(Draw().At(80, 60), 0x00ff00u);
    // From inside, every face is a back face.
    camera->position = {0, 0, 0};
    // The camera now stands in the middle of the box, and its inward sides must all be culled,
    // leaving the clear colour.
    EXPECT_EQ(Draw().At(80, 60), 0x000000u);
}

TEST_F(RendererTest, LightsFogsAndShadowsAScene) {
    camera->position = {0, 6, -10};
    camera->LookAt({0, 0, 2});
    world->lighting.sunDirection = {0.3f, -1, 0.4f};
    world->lighting.fogStart = 5;
    world->lighting.fogEnd = 60;
    Ref<Material> ground = Flat("Lit", {0.6f, 0.6f, 0.6f, 1});
    world->Add(MeshBuilder().Ground({0, 0, 0}, {60, 200}, {}).Build("ground"), {ground}, Matrix4(1));
    world->Add(MeshBuilder().Box({0, 2, 0}, {2, 4, 2}, {}).Build("tower"), {Flat("Lit", {0.8f, 0.3f, 0.2f, 1})},
               Matrix4(1));
    // The same view without shadows is the reference, so a darker pixel in the second picture can
    // only come from the shadow pass.
    renderer->settings.shadows = false;
    WindowImage plain = Draw();
    renderer->settings.shadows = true;
    WindowImage shadowed = Draw();
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Somewhere on the ground behind the tower, the sun is blocked.
    int darker = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (Brightness(shadowed.At(x, y)) + 40 < Brightness(plain.At(x, y))) ++darker;
    EXPECT_GT(darker, 60);
    // The far ground is lost in the fog: it takes the fog's colour.
    uint32_t far = shadowed.At(80, 16);
    Color fog = world->lighting.fogColor;
    EXPECT_NEAR(Red(far), fog.r * 255, 25);
    EXPECT_NEAR(Blue(far), fog.b * 255, 25);
}

TEST_F(RendererTest, TheScenerysShadowIsKeptWhileTheMapStaysAndRedrawnWhenItChanges) {
    camera->position = {0, 6, -10};
    camera->LookAt({0, 0, 2});
    world->lighting.sunDirection = {0.3f, -1, 0.4f};
    world->lighting.fog = false;
    renderer->settings.glow = false;
    world->Add(MeshBuilder().Ground({0, 0, 0}, {60, 200}, {}).Build("ground"), {Flat("Lit", {0.6f, 0.6f, 0.6f, 1})},
               Matrix4(1));
    world->AddStatic(MeshBuilder().Box({0, 2, 0}, {2, 4, 2}, {}).Build("tower"), {Flat("Lit", {0.8f, 0.3f, 0.2f, 1})},
                     Matrix4(1));
    // The tower stands on the corner of four cells: a batch in each.
    ASSERT_GT(world->BuildStaticBatches(), 0);
    // BuildStaticBatches creates instances of its own, so they are gathered from the world by
    // their isStatic flag.
    std::vector<Ref<MeshInstance>> tower;
    for (const Ref<MeshInstance>& instance : world->instances())
        if (instance->isStatic) tower.push_back(instance);
    // Counts pixels at least 41 of 765 darker than in the picture without shadows; small
    // differences in shading do not count.
    auto shadowedPixels = [&](const WindowImage& lit, const WindowImage& plain) {
        int darker = 0;
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x)
                if (Brightness(lit.At(x, y)) + 40 < Brightness(plain.At(x, y))) ++darker;
        return darker;
    };
    renderer->settings.shadows = false;
    WindowImage plain = Draw();
    renderer->settings.shadows = true;
    // The first frame with shadows has nothing kept yet and draws the tower into the map. The next
    // one, with nothing moved, must save those calls and still show the same shadow.
    WindowImage first = Draw();
    const int firstCalls = renderer->stats().drawCalls;
    WindowImage kept = Draw();
    EXPECT_LT(renderer->stats().drawCalls, firstCalls) << "the tower's shadow is not drawn again";
    EXPECT_GT(shadowedPixels(first, plain), 60);
    EXPECT_EQ(shadowedPixels(kept, plain), shadowedPixels(first, plain));

    // Disabling scenery must invalidate the kept map. If it were reused, the ground would show the
    // shadow of a tower that is no longer there.
    for (const Ref<MeshInstance>& part : tower) part->enabled = false;
    EXPECT_EQ(shadowedPixels(Draw(), plain), 0) << "the kept shadow went with its scenery";
    for (const Ref<MeshInstance>& part : tower) part->enabled = true;
    // Moving the camera moves the area the shadow map covers, so the kept picture no longer fits
    // and the count returns to that of the first frame.
    camera->position = {0.5f, 6, -9};
    WindowImage moved = Draw();
    EXPECT_EQ(renderer->stats().drawCalls, firstCalls) << "a moved map draws the scenery again";
    EXPECT_GT(shadowedPixels(moved, plain), 60);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RendererTest, AFiguresPartsCastOneShadowDrawAndStillShadeTheGround) {
    camera->position = {0, 6, -10};
    camera->LookAt({0, 0, 2});
    // A colour clear draws no sky, which would otherwise add one to the count below.
    camera->clear = CameraClear::Color;
    world->lighting.sunDirection = {0.3f, -1, 0.4f};
    world->lighting.fog = false;
    renderer->settings.glow = false;
    world->Add(MeshBuilder().Ground({0, 0, 0}, {60, 200}, {}).Build("ground"), {Flat("Lit", {0.6f, 0.6f, 0.6f, 1})},
               Matrix4(1));
    // A tower of two parts with materials of their own, as a body and its eyes.
    Ref<Mesh> tower = MeshBuilder().Box({0, 2, 0}, {2, 4, 2}, {}).Build("tower");
    // Half of a box's 36 indices is 18, so each part consists of whole triangles.
    const auto half = static_cast<uint32_t>(tower->indices.size() / 2);
    tower->subMeshes = {{0, half}, {half, half}};
    // Sub-meshes changed after Build have to go through Apply again to be checked and sent.
    ASSERT_TRUE(tower->Apply());
    world->Add(tower, {Flat("Lit", {0.8f, 0.3f, 0.2f, 1}), Flat("Lit", {0.2f, 0.3f, 0.8f, 1})}, Matrix4(1));
    renderer->settings.shadows = false;
    WindowImage plain = Draw();
    renderer->settings.shadows = true;
    WindowImage shadowed = Draw();
    // In the sun's map the ground and the tower once each; in the camera the ground and both parts; the copy.
    EXPECT_EQ(renderer->stats().drawCalls, 6);
    int darker = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (Brightness(shadowed.At(x, y)) + 40 < Brightness(plain.At(x, y))) ++darker;
    EXPECT_GT(darker, 60);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RendererTest, AMaterialPastTheMeshsPartsDrawsOverTheWholeMesh) {
    LookDownZ();
    // Two parts, as a body and its eyes, and an overlay (an outline) after them.
    Ref<Mesh> pair = MeshBuilder()
                         .Triangle({-3, -1, 0}, {-2, 1, 0}, {-1, -1, 0}, {})
                         .Triangle({1, -1, 0}, {2, 1, 0}, {3, -1, 0}, {})
                         .Build("pair");
    pair->subMeshes = {{0, 3}, {3, 3}};
    ASSERT_TRUE(pair->Apply());
    // Three materials meet two sub-meshes, so the third has no part of its own. Being opaque
    // green, it must hide the red and the blue below it.
    world->Add(pair, {Flat("Unlit", {1, 0, 0, 1}), Flat("Unlit", {0, 0, 1, 1}), Flat("Transparent", {0, 1, 0, 1})},
               Matrix4(1));
    WindowImage image = Draw();
    // Columns 35 and 125 lie about 2.2 units left and right of the centre, one inside each
    // triangle.
    EXPECT_GT(Green(image.At(125, 75)), 200);
    EXPECT_GT(Green(image.At(35, 75)), 200);
    EXPECT_LT(Red(image.At(35, 75)), 50);
}

TEST_F(RendererTest, PointLightsBrightenWhatTheyReachUpToTheFourStrongest) {
    LookDownZ();
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    world->Add(box, {Flat("Lit", {0.5f, 0.5f, 0.5f, 1})}, glm::translate(Matrix4(1), Vector3(-1.5f, 0, 0)));
    world->Add(box, {Flat("Lit", {0.5f, 0.5f, 0.5f, 1})}, glm::translate(Matrix4(1), Vector3(1.5f, 0, 0)));
    // Lights before the left box alone; the right one is out of their reach.
    auto brightness = [&](int lights) {
        // Iterates over a copy, because Remove changes the list that lights() refers to.
        for (const Ref<PointLight>& light : std::vector<Ref<PointLight>>(world->lights())) world->Remove(light);
        for (int i = 0; i < lights; ++i) {
            Ref<PointLight> light = New<PointLight>();
            // The light is 0.7 in front of the left box. The right box begins at x = 1, which is
            // 2.5 away along x alone and so outside the range of 2.
            light->position = {-1.5f, 0, -1.2f};
            light->range = 2;
            light->intensity = 0.3f;
            world->Add(light);
        }
        WindowImage image = Draw();
        return std::pair{Brightness(image.At(50, 60)), Brightness(image.At(110, 60))};
    };
    // No lights gives the base brightness of both boxes; the right one must keep that value
    // exactly in all later rounds.
    const auto [dark, right] = brightness(0);
    const auto [one, rightOfOne] = brightness(1);
    const auto [four, rightOfFour] = brightness(4);
    const auto [five, rightOfFive] = brightness(5);
    EXPECT_GT(one, dark + 20);
    EXPECT_GT(four, one + 20);
    // The lights are identical, so whichever four are chosen the sum is the same, and exact
    // equality can be asked for.
    EXPECT_EQ(five, four) << "a fifth light is left out";
    EXPECT_EQ(rightOfOne, right);
    EXPECT_EQ(rightOfFour, right);
    EXPECT_EQ(rightOfFive, right);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RendererTest, ALightMapSlotScalesTheAmbientLightOfTheGroundItIsLaidOver) {
    // The small z offset gives a view straight down a definite up direction, on which the left and
    // right samples depend.
    camera->position = {0, 12, 0.01f};
    camera->LookAt({0, 0, 0});
    world->lighting.fog = false;
    // Sun and rim are off and the ambient light is flat, so a difference between the halves can
    // come only from the light map.
    world->lighting.sunIntensity = 0;
    world->lighting.rimStrength = 0;
    world->lighting.ambientMode = AmbientMode::Flat;
    world->lighting.ambientSky = {1, 1, 1, 1};
    renderer->settings.glow = false;
    renderer->settings.shadows = false;
    Ref<MeshInstance> ground = world->Add(MeshBuilder().Ground({0, 0, 0}, {20, 20}, {}).Build("ground"),
                                          {Flat("Lit", {0.8f, 0.8f, 0.8f, 1})}, Matrix4(1));
    Ref<LightMap> map = New<LightMap>();
    map->width = 2, map->height = 1;
    // Two texels side by side: a dark one of 40 and a full one of 255, which leaves the light as
    // it is.
    map->rgba = {40, 40, 40, 255, 255, 255, 255, 255};
    // Slot 0 holds no map on purpose; the second half of the test points the ground at it.
    world->lighting.lightmaps = {Ref<LightMap>(), map};
    // x from -10 to 10 across the map: its dark texel is the ground's negative x half.
    ground->lightmapIndex = 1;
    // The first pair scales and the second shifts: -10 * 0.05 + 0.5 = 0 and 10 * 0.05 + 0.5 = 1,
    // so the ground covers the map once.
    ground->lightmapScaleOffset = {0.05f, 0.05f, 0.5f, 0.5f};
    WindowImage mapped = Draw();
    const int width = mapped.width, middle = mapped.height / 2;
    int left = Brightness(mapped.At(width / 8, middle)), right = Brightness(mapped.At(width * 7 / 8, middle));
    // The camera looks down with +z up the picture, so +x is to the left.
    EXPECT_GT(left, right + 200) << "the dark texel darkens its half";
    ground->lightmapIndex = 0;
    WindowImage empty = Draw();
    EXPECT_NEAR(Brightness(empty.At(width * 7 / 8, middle)), Brightness(empty.At(width / 8, middle)), 6)
        << "an empty slot leaves the light alone";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RendererTest, ShinyMaterialsMirrorTheReflectionCubeAndOthersDoNot) {
    LookDownZ();
    // The two materials differ only in _Reflectivity, so the matte box shows what the cube must
    // not touch.
    Ref<Material> glass = Flat("Lit", {0.2f, 0.2f, 0.2f, 1}), matte = Flat("Lit", {0.2f, 0.2f, 0.2f, 1});
    glass->properties.SetFloat("_Reflectivity", 0.9f);
    world->Add(MeshBuilder().Box({-1, 0, 0}, {1.5f, 1.5f, 0.2f}, {}).Build("glass"), {glass}, Matrix4(1));
    world->Add(MeshBuilder().Box({1, 0, 0}, {1.5f, 1.5f, 0.2f}, {}).Build("matte"), {matte}, Matrix4(1));
    // Drawn before a cube is set, as the reference for both boxes.
    WindowImage before = Draw();
    Ref<ReflectionCube> red = New<ReflectionCube>();
    std::vector<uint8_t> strip;
    // Six faces of 4 x 4 RGBA pixels in a row, which is the 24 x 4 strip passed below.
    for (int i = 0; i < 6 * 4 * 4; ++i) strip.insert(strip.end(), {255, 0, 0, 255});
    ASSERT_TRUE(red->SetStrip(24, 4, strip));
    // 20 / 4 would be five faces. The refusal is a return value only: an error line would fail the
    // check on errors further down.
    EXPECT_FALSE(New<ReflectionCube>()->SetStrip(20, 4, strip)) << "six square faces or nothing";
    world->lighting.reflection = red;
    WindowImage after = Draw();
    // The camera looks down +z, so +x is on the right of the picture.
    const int y = after.height / 2, glassX = after.width / 2 - after.width / 6,
              matteX = after.width / 2 + after.width / 6;
    EXPECT_GT(Red(after.At(glassX, y)), Red(before.At(glassX, y)) + 40) << "the glass mirrors the red place";
    EXPECT_EQ(after.At(matteX, y), before.At(matteX, y));
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The place's light outlives a window: another context does not take the first one's name for the cube.
    WindowSettings settings;
    settings.offscreen = true, settings.vsync = false;
    Ref<Window> other = Window::Open(settings);
    ASSERT_TRUE(other);
    other->MakeCurrent();
    // Texture names are valid per context. Uploaded has to give one that exists in the current
    // context, so a name remembered from the first window would fail glIsTexture here.
    const unsigned there = red->Uploaded();
    EXPECT_TRUE(there != 0 && glIsTexture(there)) << "made again in the context that draws now";
    other = {};
    // With the second window closed, its context is gone and the first one must be made current
    // before GL is called again.
    window->MakeCurrent();
    EXPECT_TRUE(glIsTexture(red->Uploaded()));
    EXPECT_GT(Red(Draw().At(glassX, y)), Red(before.At(glassX, y)) + 40) << "and again in the first one";
}

TEST_F(RendererTest, BadMatricesAreReportedOnceAndNotDrawnWhileZeroScaleIsQuiet) {
    LookDownZ();
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A null message means that the matrix is skipped silently: a scale of zero is a usual way to
    // hide something, while a matrix that is not finite is reported.
    struct Case {
        const char* name;
        Matrix4 matrix;
        const char* message;
    } cases[] = {
        {"zero scale", glm::scale(Matrix4(1), Vector3(0)), nullptr},
        {"flat on one axis", glm::scale(Matrix4(1), Vector3(1, 0, 1)), nullptr},
        {"not a number", Matrix4(nan), "not a number"},
        {"infinite", glm::translate(Matrix4(1), Vector3(std::numeric_limits<float>::infinity(), 0, 0)), "not a number"},
    };
    expectErrors = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        Ref<MeshInstance> instance = world->Add(box, {Flat("Lit", {})}, c.matrix);
        Draw();
        // The second frame shows that the same instance is not reported again; only one line may
        // have been logged by then.
        Draw();
        ASSERT_EQ(errors.size(), c.message ? 1u : 0u);
        if (c.message) EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_EQ(renderer->stats().triangles, 0);
        // Removed so that the next case starts with an empty world and its own count of errors.
        world->Remove(instance);
    }
}

TEST_F(RendererTest, MergesUnmovingSceneryIntoFewDrawCalls) {
    camera->position = {0, 30, -40};
    camera->LookAt({0, 0, 0});
    renderer->settings.shadows = false;
    renderer->settings.glow = false;
    Ref<Mesh> box = MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, {}).Build("box");
    Ref<Material> stone = Flat("Lit", {0.5f, 0.5f, 0.5f, 1}), brick = Flat("Lit", {0.7f, 0.3f, 0.2f, 1});
    for (int i = 0; i < 200; ++i) {
        // Twenty columns and ten rows, 2 apart: i = 45 falls in column 5 and row 2, at x = -10 and
        // z = -6. Every third box is brick.
        Matrix4 at = glm::translate(Matrix4(1), Vector3(static_cast<float>(i % 20) * 2 - 20, 0, (i / 20) * 2 - 10.f));
        world->AddStatic(box, {i % 3 ? stone : brick}, at);
    }
    // Two materials over a 40 x 20 m patch in 24 m cells: at most two batches per material.
    int batches = world->BuildStaticBatches(24);
    // The boxes span x from about -20 to 18 and z from -10 to 8, so they touch at most 2 x 2
    // cells, times two materials.
    EXPECT_LE(batches, 8);
    Draw();
    // The batches, the sky and the copy to the window.
    EXPECT_EQ(renderer->stats().drawCalls, batches + 2);
    // Merging may save calls but must not lose geometry: 200 boxes of 12 triangles are still
    // drawn.
    EXPECT_EQ(renderer->stats().triangles, 200 * 12);
    // Unbatched, the same boxes cost a draw call each.
    Ref<RenderWorld> loose = New<RenderWorld>();
    loose->Add(camera);
    for (int i = 0; i < 200; ++i)
        loose->Add(box, {stone}, glm::translate(Matrix4(1), Vector3(i % 20 * 2 - 20.f, 0, i / 20 * 2 - 10.f)));
    renderer->Render(*loose, window->DrawableSize(), 0, window->Framebuffer());
    // 200 boxes, the sky and the copy.
    EXPECT_EQ(renderer->stats().drawCalls, 202);
}

TEST_F(RendererTest, CullsWhatNoCameraSees) {
    LookDownZ();
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    // One box in view, one behind and one to the side. Their order in instances() is the order of
    // adding, which the indices below rely on.
    world->Add(box, {Flat("Lit", {})}, Matrix4(1));
    world->Add(box, {Flat("Lit", {})}, glm::translate(Matrix4(1), Vector3(0, 0, -20)));  // behind the camera
    world->Add(box, {Flat("Lit", {})}, glm::translate(Matrix4(1), Vector3(50, 0, 0)));   // far to the side
    Draw();
    EXPECT_EQ(renderer->stats().culled, 2);
    EXPECT_EQ(renderer->stats().triangles, 12);
    // Keeps a reference to the world's list, so the flags are read fresh after each Draw.
    const auto& shown = world->instances();
    EXPECT_TRUE(shown[0]->visible);
    EXPECT_FALSE(shown[1]->visible);
    EXPECT_FALSE(shown[2]->visible);
    // The flag tells of the last frame: turning the camera round swaps what it sees.
    camera->LookAt({0, 0, -20});
    Draw();
    EXPECT_FALSE(shown[0]->visible);
    EXPECT_TRUE(shown[1]->visible);
}

TEST_F(RendererTest, ALodGroupDrawsTheLevelItsSizeOnScreenEarns) {
    LookDownZ();
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    Ref<MeshInstance> fine = world->Add(box, {Flat("Unlit", {1, 0, 0, 1})}, Matrix4(1));
    Ref<MeshInstance> coarse = world->Add(box, {Flat("Unlit", {0, 1, 0, 1})}, Matrix4(1));
    Ref<LodGroup> group = New<LodGroup>();
    group->size = 1;
    // Each level has the least share of the view's height it needs, finest first. 0.35 passes 0.3
    // and draws fine, 0.12 passes only 0.05 and draws coarse, and 0.03 passes neither, giving
    // level -1.
    group->levels = {{0.3f, {fine}}, {0.05f, {coarse}}};
    world->Add(group);
    // At 60 degrees the view is 1.15 times the distance high: the box fills 0.35 of it from 2.5 away,
    // 0.12 from 7 and 0.03 from 30.
    struct Case {
        float distance;
        int level;
        uint32_t centre;
    } cases[] = {{2.5f, 0, 0xff0000u}, {7, 1, 0x00ff00u}, {30, -1, 0x000000u}};
    for (const Case& c : cases) {
        camera->position = {0, 0, -c.distance};
        EXPECT_EQ(Draw().At(80, 60), c.centre) << c.distance;
        EXPECT_EQ(group->currentLevel, c.level) << c.distance;
    }
    // Still the state of the last case, 30 away, where both boxes are hidden.
    EXPECT_EQ(renderer->stats().triangles, 0);
    // Taken out of the world, the group no longer hides anything.
    world->Remove(group);
    Draw();
    // Two boxes of 12 triangles: without the group both levels are drawn at once.
    EXPECT_EQ(renderer->stats().triangles, 24);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderWithTheirLayersAndViewports) {
    LookDownZ();
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    world->Add(box, {Flat("Unlit", {1, 0, 0, 1})}, glm::scale(Matrix4(1), Vector3(4)), 0);
    Ref<MeshInstance> hud = world->Add(box, {Flat("Unlit", {0, 0, 1, 1})}, glm::scale(Matrix4(1), Vector3(4)), 5);
    // The main camera sees only layer 0 and the overlay only layer 5, so each box is drawn by one
    // camera.
    camera->layerMask = 1u << 0;
    Ref<Camera> overlay = New<Camera>();
    overlay->position = camera->position;
    overlay->rotation = camera->rotation;
    // Clears depth but not colour: the first camera's picture stays, while its nearer surfaces
    // cannot hide the overlay's box.
    overlay->clear = CameraClear::DepthOnly;
    overlay->layerMask = 1u << 5;
    overlay->depth = 1;
    // The right half of the window. Column 20 therefore keeps the red box, and column 140 shows
    // the blue one.
    overlay->viewport = {0.5f, 0, 0.5f, 1};
    // Added first, drawn second: depth decides.
    world->Remove(camera);
    world->Add(overlay);
    world->Add(camera);
    WindowImage image = Draw();
    EXPECT_EQ(image.At(20, 60), 0xff0000u);
    EXPECT_EQ(image.At(140, 60), 0x0000ffu);
}

TEST_F(RendererTest, PerInstanceOverridesAndCopiesLeaveTheSharedMaterialAlone) {
    LookDownZ();
    camera->orthographic = true;
    // The size is half the view's height, so 60 pixels are 2 units and a unit is 30 pixels. The
    // boxes are centred on columns 50 and 110.
    camera->orthographicSize = 2;
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1.5f, 3, 1}, {}).Build("box");
    Ref<Material> shared = Flat("Unlit", {1, 1, 1, 1});
    Ref<MeshInstance> left = world->Add(box, {shared}, glm::translate(Matrix4(1), Vector3(-1, 0, 0)));
    Ref<MeshInstance> right = world->Add(box, {shared}, glm::translate(Matrix4(1), Vector3(1, 0, 0)));
    // The override belongs to the instance. The right box uses the same material object and must
    // stay white.
    left->overrides.SetColor("_Color", {0, 1, 0, 1});
    WindowImage image = Draw();
    EXPECT_EQ(image.At(55, 60), 0x00ff00u);
    EXPECT_EQ(image.At(105, 60), 0xffffffu);
    Ref<Material> own = shared->Copy();
    own->SetColor({0, 0, 1, 1});
    // Replaces the list of this instance alone; the copy's new colour must not reach the shared
    // material, which is checked last.
    right->materials = {own};
    image = Draw();
    EXPECT_EQ(image.At(105, 60), 0x0000ffu);
    EXPECT_EQ(shared->GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(RendererTest, EveryShaderBuildsAndDrawsSomething) {
    LookDownZ();
    // The sun shines along the view, so the side facing the camera is lit.
    world->lighting.sunDirection = {0, 0, 1};
    Ref<Mesh> ball = MeshBuilder().Prism({0, -1, 0}, 1, 1, 2, 12, {}).Build("drum");
    for (const char* shader :
         {"Lit", "Unlit", "Transparent", "Additive", "Dissolve", "Outline", "RimTransparent", "Bubble"}) {
        SCOPED_TRACE(shader);
        Ref<Material> material = Flat(shader, {0.8f, 0.6f, 0.4f, 0.7f});
        // Set for each shader alike. Outline needs a width and a colour to show something; for the
        // rest the test asks only that the extra values do no harm.
        material->properties.SetFloat("_Outline", 0.1f);
        material->properties.SetColor("_OutlineColor", {1, 1, 1, 1});
        Ref<MeshInstance> drum = world->Add(ball, {material}, Matrix4(1));
        WindowImage image = Draw();
        int lit = 0;
        // Counts the pixels along the middle row that are not background. The test asks that a
        // shader builds and leaves a mark, not for a certain colour, and the fixture fails it if
        // an error was logged.
        for (int x = 50; x < 110; ++x) lit += image.At(x, 60) != 0 ? 1 : 0;
        EXPECT_GT(lit, 10);
        world->Remove(drum);
    }
}

TEST_F(RendererTest, DissolveEatsTheSurfaceAsTheAmountGrows) {
    LookDownZ();
    Ref<Material> body = Flat("Lit", {1, 1, 1, 1});
    // The dissolve code is a variant of the shader chosen by keyword; _DissolveAmount is set on
    // this material in each call below.
    body->EnableKeyword("ENABLE_DISSOLVE");
    world->Add(MeshBuilder().Box({0, 0, 0}, {2, 2, 2}, {}).Build("box"), {body}, Matrix4(1));
    auto covered = [&](float amount) {
        body->properties.SetFloat("_DissolveAmount", amount);
        WindowImage image = Draw();
        int count = 0;
        // The front face is 4 away and reaches 26 pixels from the centre, so the 40 x 40 window
        // lies wholly inside it and an undissolved box fills all 1600 pixels.
        for (int y = 40; y < 80; ++y)
            for (int x = 60; x < 100; ++x) count += image.At(x, y) != 0 ? 1 : 0;
        return count;
    };
    // 1.01 is just past the full amount, so that a pixel whose threshold is exactly 1 is gone too.
    int whole = covered(0), half = covered(0.5f), gone = covered(1.01f);
    EXPECT_EQ(whole, 40 * 40);
    EXPECT_GT(half, 0);
    EXPECT_LT(half, whole);
    EXPECT_EQ(gone, 0);
}

TEST_F(RendererTest, AnUnknownShaderIsReportedOnceAndDrawnLit) {
    LookDownZ();
    expectErrors = true;
    // No shader goes by this name. The box must still show, so that a misspelt name is visible in
    // the scene as well as in the log.
    world->Add(MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box"), {Flat("Chrome", {1, 1, 1, 1})}, Matrix4(1));
    Draw();
    WindowImage image = Draw();
    // Two frames were drawn, so a report per frame would give two lines.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Chrome"), std::string::npos);
    EXPECT_NE(image.At(80, 60), 0u);
}

TEST_F(RendererTest, ASecondMaterialDrawsAsAnExtraPass) {
    LookDownZ();
    Ref<Mesh> box = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box");
    Ref<Material> outline = New<Material>("Outline");
    outline->properties.SetColor("_OutlineColor", {1, 1, 0, 1});
    outline->properties.SetFloat("_Outline", 0.3f);
    // The box has one part, so the second material runs over the whole mesh again as a pass of its
    // own.
    world->Add(box, {Flat("Unlit", {0, 0, 1, 1}), outline}, Matrix4(1));
    WindowImage image = Draw();
    EXPECT_EQ(renderer->stats().drawCalls, 3);  // body, outline, copy to the window
    // In the middle the body lies in front of the outline's back faces and must keep its blue.
    EXPECT_EQ(image.At(80, 60), 0x0000ffu);
    // Just outside the body, the grown back faces show the outline colour.
    int yellow = 0;
    for (int x = 0; x < image.width; ++x)
        if (image.At(x, 60) == 0xffff00u) ++yellow;
    EXPECT_GT(yellow, 4);
}

TEST_F(RendererTest, GlowSpreadsAroundEmissiveSurfaces) {
    LookDownZ();
    renderer->settings.glow = true;
    Ref<Material> lamp = Flat("Unlit", {1, 0.8f, 0.3f, 1});
    lamp->SetEmission({1, 0.8f, 0.3f, 1});
    world->Add(MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("lamp"), {lamp}, Matrix4(1));
    WindowImage image = Draw();
    // The lamp's front face ends about 12 pixels from the centre, so 18 is background that only
    // the glow can light.
    EXPECT_GT(Red(image.At(80 + 18, 60)), 20);  // beside the lamp, lit by its glow
    const int plainCalls = renderer->stats().drawCalls;

    // More rounds at a wider spread carry the halo further; each round is two draws.
    renderer->settings.glowLook = {.samples = 2, .iterations = 5, .spread = 1.5f};
    image = Draw();
    EXPECT_GT(Red(image.At(80 + 30, 60)), 10);
    EXPECT_EQ(renderer->stats().drawCalls, plainCalls + 6);
    // The tint colours the glow: without red in it, no red reaches past the lamp.
    renderer->settings.glowLook.tint = {0, 1, 1, 1};
    image = Draw();
    // The tint has no red, so red must be exactly 0 here, while green still shows that the glow is
    // there at all.
    EXPECT_EQ(Red(image.At(80 + 18, 60)), 0);
    EXPECT_GT(Green(image.At(80 + 18, 60)), 10);
    // Nonsense counts are held to what the pass can do rather than dividing by zero.
    renderer->settings.glowLook = {.samples = 1, .iterations = 10};
    const uint32_t limits = Draw().At(80 + 18, 60);
    EXPECT_GT(Red(limits), 5);
    // 0 samples must act like 1 and 99 rounds like 10, so the pixel has to match the previous
    // picture exactly.
    renderer->settings.glowLook = {.samples = 0, .iterations = 99};
    EXPECT_EQ(Draw().At(80 + 18, 60), limits);

    renderer->settings.glow = false;
    EXPECT_EQ(Draw().At(80 + 18, 60), 0x000000u);
}

TEST_F(RendererTest, LensWarpSwellsTheMiddleAndZeroLeavesThePictureAlone) {
    LookDownZ();
    // A white bar standing right of the centre.
    world->Add(MeshBuilder().Box({1.2f, 0, 0}, {0.4f, 3, 0.1f}, {}).Build("bar"), {Flat("Unlit", {1, 1, 1, 1})},
               Matrix4(1));
    // Finds the first nearly white pixel right of the centre in the middle row, or -1 if there is
    // none. 600 of 765 skips pixels blended at the edge.
    auto leftEdge = [](const WindowImage& image) {
        for (int x = 80; x < 160; ++x)
            if (Brightness(image.At(x, 60)) > 600) return x;
        return -1;
    };
    const WindowImage straight = Draw();
    const int plain = leftEdge(straight);
    // The bar starts at x = 1, about 21 pixels out. The check makes sure it was found away from
    // the centre, where the warp moves nothing.
    ASSERT_GT(plain, 85);
    renderer->settings.lensWarp = 0.055f;
    const WindowImage warped = Draw();
    EXPECT_GT(leftEdge(warped), plain) << "the bar is pushed outwards";
    // The centre is the fixed point of the warp.
    EXPECT_EQ(warped.At(80, 60), straight.At(80, 60));
    renderer->settings.lensWarp = 0;
    EXPECT_EQ(leftEdge(Draw()), plain);
}

TEST_F(RendererTest, SkinningMovesVerticesWithTheirBones) {
    LookDownZ();
    camera->orthographic = true;
    camera->orthographicSize = 3;
    MeshBuilder builder;
    builder.Box({0, 0, 0}, {1, 1, 1}, {});
    Ref<Mesh> mesh = builder.Build("skinned");
    // Full weight on the first bone, so the vertices follow one matrix and the box moves as a
    // whole.
    for (Vertex& v : mesh->vertices) v.weights = {1, 0, 0, 0};
    // Build has already sent the mesh without weights, so it is sent again for the GPU and
    // IsSkinned to see them.
    ASSERT_TRUE(mesh->Apply());
    ASSERT_TRUE(mesh->IsSkinned());
    Ref<MeshInstance> figure = world->Add(mesh, {Flat("Unlit", {1, 1, 1, 1})}, Matrix4(1));
    // 60 pixels are 3 units here, so a bone moved by 2 shifts the box 40 pixels and leaves the
    // centre empty.
    figure->bones = {glm::translate(Matrix4(1), Vector3(2, 0, 0))};
    WindowImage image = Draw();
    EXPECT_EQ(image.At(80, 60), 0x000000u);
    EXPECT_EQ(image.At(80 + 40, 60), 0xffffffu);

    // A pose that is not a number (a broken blend, say) is reported once and not drawn, until it is mended.
    expectErrors = true;
    // Column 3 is the bone's translation. The instance's own matrix stays valid, so the bones have
    // to be checked separately.
    figure->bones[0][3].x = std::numeric_limits<float>::quiet_NaN();
    Draw();
    EXPECT_EQ(Draw().At(80 + 40, 60), 0x000000u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bone"), std::string::npos) << errors[0];
    figure->bones[0][3].x = 2;
    // Mending the bone is enough: the instance is not shut out for good after the report.
    EXPECT_EQ(Draw().At(80 + 40, 60), 0xffffffu);
}

TEST_F(RendererTest, LinesFaceTheCameraWithTheirWidthAndColours) {
    LookDownZ();
    Ref<LineStrip> line = New<LineStrip>();
    line->points = {{-2, 0, 0}, {2, 0, 0}};
    // Pairs of position along the line and width, constant at 0.4, about 8 pixels here. The
    // gradient runs over the same 0 to 1.
    line->widthCurve = {{0, 0.4f}, {1, 0.4f}};
    line->gradient = {{0.f, Color{1, 0, 0, 1}}, {1.f, Color{0, 0, 1, 1}}};
    world->Add(line);
    WindowImage image = Draw();
    // The ends of the line fall near columns 38 and 122, so the samples are close to pure red and
    // pure blue.
    EXPECT_GT(Red(image.At(40, 60)), 150);
    EXPECT_LT(Blue(image.At(40, 60)), 100);
    EXPECT_GT(Blue(image.At(120, 60)), 150);
    EXPECT_EQ(image.At(80, 20), 0x000000u);
    // A trail keeps only the points younger than its lifetime.
    Ref<Trail> trail = New<Trail>();
    trail->lifetime = 1;
    // One point each quarter second up to 2.25. With a lifetime of 1 those from 1.25 on remain,
    // which are points 5 to 9; a point exactly as old as the lifetime is kept.
    for (int i = 0; i < 10; ++i) trail->Follow({static_cast<float>(i), 0, 0}, static_cast<float>(i) * 0.25f);
    EXPECT_EQ(trail->points.size(), 5u);
    EXPECT_EQ(trail->points.front().x, 5);
}

TEST_F(RendererTest, ALinesOwnMaterialTilesAndShiftsItsTextureAlongIt) {
    LookDownZ();
    // Red on the left half of the texture, blue on the right.
    Ref<Texture> halves = New<Texture>();
    ASSERT_TRUE(halves->SetPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, TextureWrap::Repeat, false));
    // White leaves the texture's colours unchanged in the sampled pixels.
    Ref<Material> material = Flat("Unlit", {1, 1, 1, 1});
    material->properties.SetTexture("_MainTex", halves);
    Ref<LineStrip> line = New<LineStrip>();
    line->points = {{-2, 0, 0}, {2, 0, 0}};
    line->widthCurve = {{0, 0.4f}, {1, 0.4f}};
    line->material = material;
    world->Add(line);
    WindowImage image = Draw();
    // Columns 50 and 110 are at about 0.14 and 0.86 of the line's length, one in each half of the
    // texture.
    EXPECT_GT(Red(image.At(50, 60)), 150);
    EXPECT_GT(Blue(image.At(110, 60)), 150);
    // Shifted by half a texture the halves swap; tiled twice each half of the line shows both.
    material->properties.SetVector("_MainTexTilingOffset", {1, 1, 0.5f, 0});
    image = Draw();
    EXPECT_GT(Blue(image.At(50, 60)), 150);
    EXPECT_GT(Red(image.At(110, 60)), 150);
    // Doubled, column 45 at 0.08 reads 0.16 and column 65 at 0.32 reads 0.64: both colours within
    // the left half.
    material->properties.SetVector("_MainTexTilingOffset", {2, 1, 0, 0});
    image = Draw();
    EXPECT_GT(Red(image.At(45, 60)), 150);
    EXPECT_GT(Blue(image.At(65, 60)), 150);
}

TEST_F(RendererTest, DrawsAtAFractionOfTheWindowAndSurvivesResizing) {
    LookDownZ();
    world->Add(MeshBuilder().Box({0, 0, 0}, {1, 1, 1}, {}).Build("box"), {Flat("Unlit", {1, 0, 0, 1})}, Matrix4(1));
    renderer->settings.resolutionScale = 0.5f;
    WindowImage image = Draw();
    // Only the renderer's own target shrinks, to half of 160 x 120. The picture read from the
    // window keeps its full size.
    EXPECT_EQ(renderer->mainTarget()->Size(), Vector2Int(80, 60));
    EXPECT_EQ(image.width, 160);
    EXPECT_GT(Red(image.At(80, 60)), 200);
    int resizes = 0;
    Ref<Object> owner = New<Object>();
    window->Resized.Add(owner.get(), [&](Vector2Int) { ++resizes; });
    // A size of zero, as a minimised window may have, must still give a drawable of at least one
    // pixel, and drawing must get through the narrow and the wide shape as well.
    for (Vector2Int size : {Vector2Int(0, 0), Vector2Int(1, 300), Vector2Int(200, 100)}) {
        window->SetSize(size.x, size.y);
        EXPECT_GE(window->DrawableSize().x, 1);
        Draw();
    }
    // Each SetSize tells the listener once, the one with zero included.
    EXPECT_EQ(resizes, 3);
    EXPECT_EQ(window->Dpi(), 300);
    EXPECT_GT(window->Id(), 0u);
}

TEST_F(RendererTest, DayAndNightOfTheSameStreetDifferClearly) {
    camera->position = {0, 2, -8};
    camera->LookAt({0, 1, 0});
    world->Add(MeshBuilder().Ground({0, 0, 0}, {40, 40}, {}).Build("ground"), {Flat("Lit", {0.5f, 0.5f, 0.5f, 1})},
               Matrix4(1));
    world->Add(MeshBuilder().Box({0, 1, 0}, {2, 2, 2}, {}).Build("box"), {Flat("Lit", {0.7f, 0.6f, 0.5f, 1})},
               Matrix4(1));
    // Averages all colour bytes of the picture, sky and ground together, so the comparison does
    // not hang on single pixels.
    auto mean = [](const WindowImage& image) {
        long sum = 0;
        for (uint8_t c : image.rgb) sum += c;
        return static_cast<double>(sum) / static_cast<double>(image.rgb.size());
    };
    // Drawn with the lighting a new world starts with, which serves as the day.
    double day = mean(Draw());
    LightingSet night;
    night.sunColor = {0.3f, 0.35f, 0.6f, 1};
    night.sunIntensity = 0.3f;
    night.skyTop = {0.01f, 0.02f, 0.05f, 1};
    // Horizon and fog share one colour, so distant ground fades into the sky without an edge.
    night.skyHorizon = night.fogColor = {0.05f, 0.06f, 0.1f, 1};
    night.ambientMode = AmbientMode::Flat;
    night.ambientSky = {0.05f, 0.05f, 0.1f, 1};
    // Replaces the whole set at once, so no value of the day lighting remains in the night
    // picture.
    world->lighting = night;
    double dark = mean(Draw());
    EXPECT_GT(day, dark * 3);
}

}  // namespace
}  // namespace Engine::Testing
