/*
 * Renders a street at dusk and at night and saves each picture as a PNG with its draw statistics.
 * SetUp fixes the window and camera, a test fills the world, then Shoot swaps the lighting and
 * draws, so both pictures of a test show the same scene. One test uses the street built in code;
 * the other loads models from disk and is skipped when the street model is absent.
 */
#include "RenderFixture.h"
#include "StreetShowcase.h"
#include "engine/render/Model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Testing {
namespace {

/// Pictures of the renderer's look for people to judge, written to build/shots. The checks only guard the
/// budget: a fight's street within 150 draw calls and no errors.
class ShowcaseTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(540, 960);
        camera->position = {0.6f, 1.7f, -5};
        camera->LookAt({-0.2f, 2.6f, 30});
        camera->fieldOfView = 62;
        camera->farClip = 200;
    }

    // Draws twice and keeps the second image. The lighting stays on the world until the next call
    // replaces it.
    void Shoot(const std::string& name, const LightingSet& lighting) {
        world->lighting = lighting;
        Draw(1.0f);
        WindowImage image = Draw(1.3f);
        const RenderStats& stats = renderer->stats();
        std::string path = (ShotsFolder() / (name + ".png")).string();
        image.WritePng(path);
        std::string line =
            fmt::format("{} draw calls, {} triangles, {:.1f} ms", stats.drawCalls, stats.triangles, stats.milliseconds);
        RecordProperty(name, line);
        fmt::print("{}: {}\n", name, line);
        // The limit is checked after the PNG is written and does not end the test, so a picture
        // over budget can still be looked at and the next one is still taken.
        EXPECT_LE(stats.drawCalls, 150) << name;
    }

    /// The art's models, when the build has made them.
    static std::filesystem::path ArtFolder() {
        // Steps up from the shots folder: build/shots leads to build/dev/content/art/models.
        return ShotsFolder().parent_path() / "dev" / "content" / "art" / "models";
    }
};

TEST_F(ShowcaseTest, StreetOfBoxesAtDuskAndAtNight) {
    StreetShowcase().Build(*world);
    Shoot("street-dusk", StreetShowcase::Dusk());
    Shoot("street-night", StreetShowcase::Night());
}

TEST_F(ShowcaseTest, TheArtsStreetZombiesAndRifle) {
    std::filesystem::path art = ArtFolder();
    // Only the street file decides the skip. Once it exists, a null Ref from any of the three
    // loads fails the test.
    if (!std::filesystem::exists(art / "street.gltf")) GTEST_SKIP() << "the art's models are not built";
    Ref<Model> street = Model::Load((art / "street.gltf").string());
    Ref<Model> zombie = Model::Load((art / "zombie.gltf").string());
    Ref<Model> hands = Model::Load((art / "hands_rifle.gltf").string());
    ASSERT_TRUE(street && zombie && hands);
    street->AddStatic(*world, Matrix4(1));
    int batches = world->BuildStaticBatches();
    // The matrices run parallel to the street's nodes, so one index serves both. Column 3 of each
    // holds the node's position.
    std::vector<Matrix4> marks = street->WorldMatrices(Matrix4(1));
    for (size_t i = 0; i < street->nodes.size(); ++i) {
        if (!street->nodes[i].name.starts_with("light_")) continue;
        Ref<PointLight> lamp = New<PointLight>();
        lamp->position = Vector3(marks[i][3]) - Vector3(0, 0.4f, 0);
        lamp->intensity = 1.6f;
        lamp->range = 10;
        world->Add(lamp);
    }
    Vector3 start = Vector3(marks[street->FindNode("route_0")][3]);
    camera->position = start + Vector3(0, 1.7f, 0);
    camera->LookAt(Vector3(marks[street->FindNode("route_2")][3]) + Vector3(0, 1.9f, 0));
    for (int i = 0; i < 6; ++i) {
        // Three columns at x offsets -2.2, -0.1 and 2.0, each figure 2.6 further on than the last:
        // i = 4 gives x -0.1 and z 16.4 from the start.
        Vector3 at = start + Vector3(-2.2f + static_cast<float>(i % 3) * 2.1f, 0, 6.0f + static_cast<float>(i) * 2.6f);
        // The turn is applied before the move, so each model spins about its own origin. The
        // angles run from 180 to 265 degrees.
        zombie->Instantiate(*world, glm::translate(Matrix4(1), at) *
                                        glm::rotate(Matrix4(1), glm::radians(180.0f + i * 17.0f), Vector3(0, 1, 0)));
    }
    // The rifle and hands sit in front of a camera of their own, drawn over the world.
    Ref<Camera> view = New<Camera>();
    view->clear = CameraClear::DepthOnly;
    view->depth = 1;
    // Bit 1 is the only layer this camera draws and the only one the main camera leaves out, so
    // the hands appear in one view only. The last argument of their Instantiate must match this
    // bit.
    view->layerMask = 1u << 1;
    view->nearClip = 0.02f;
    view->fieldOfView = 55;
    // Copied once, so this has to come after the main camera is placed and aimed. The hands are
    // set at the same position and rotation.
    view->position = camera->position;
    view->rotation = camera->rotation;
    world->Add(view);
    camera->layerMask = ~(1u << 1);
    hands->Instantiate(*world, glm::translate(Matrix4(1), camera->position) * glm::mat4_cast(camera->rotation), 1);
    fmt::print("the art's street: {} batches\n", batches);
    Shoot("art-street-dusk", StreetShowcase::Dusk());
    Shoot("art-street-night", StreetShowcase::Night());
}

}  // namespace
}  // namespace Engine::Testing
