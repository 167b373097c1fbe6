/*
 * Checks when a RedrawGate asks for a new frame. The fixture's signer writes the world, settings,
 * size and time into a signature, and Decide says whether that differs from the last one. SetUp
 * uses up the first frame, so each test starts from a picture already drawn and then changes one
 * thing at a time. The last test covers the switch that turns the gate off and the redraw forced
 * before a read.
 */
#include "RenderFixture.h"

#include "engine/render/RedrawGate.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldSignature.h"

namespace Engine::Testing {
namespace {

/// A gate over one world, as the game's window has it: the frame is signed by what the renderer would draw.
class RedrawGateTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        gate.SetEnabled(true);
        // The signer reads the members when it is called, so a test changes size or time by plain
        // assignment. The gate is a member too and does not outlive what the lambda refers to.
        gate.AddSigner([this](FrameSignature& signature) {
            WorldSignature::Sign(signature, *world, renderer->settings, size, time);
        });
        texture->SetPixels(1, 1, {255, 0, 0, 255});
        // The material has a texture so that a new upload into the same texture object can be told
        // apart from an unchanged frame.
        Ref<Material> material = Flat("Unlit", {1, 0, 0, 1});
        material->properties.SetTexture("_MainTex", texture);
        Ref<Mesh> triangle = MeshBuilder().Triangle({-1, -1, 0}, {0, 1, 0}, {1, -1, 0}, {}).Build("triangle");
        instance = world->Add(triangle, {material}, Matrix4(1));
        // Stores the starting signature. Without this call the first Decide of each test would be
        // true whatever the test did.
        ASSERT_TRUE(gate.Decide()) << "the first frame always draws";
    }

    RedrawGate gate;
    Vector2Int size{160, 120};
    float time = 0;
    Ref<Texture> texture = New<Texture>();
    Ref<MeshInstance> instance;
};

TEST_F(RedrawGateTest, AnUnchangedFrameIsNotDrawnAgainAndEachChangeDrawsOnce) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The changes pile up and are not undone: once hidden, the instance stays hidden. Cases that
    // touch the instance therefore stand before that one.
    const Case cases[] = {
        {"a material's uniform", [this] { instance->materials[0]->SetColor({0, 1, 0, 1}); }},
        {"an instance's override", [this] { instance->overrides.SetFloat("_AllPower", 2); }},
        {"a texture upload", [this] { texture->SetPixels(1, 1, {0, 0, 255, 255}); }},
        {"a mesh sent with new vertices",
         [this] {
             instance->mesh->vertices[0].position.x = -2;
             instance->mesh->Apply();
         }},
        {"the window's size", [this] { size = {200, 120}; }},
        {"a camera moving", [this] { camera->position.x += 0.01f; }},
        {"an instance moving", [this] { instance->matrix[3].y = 0.5f; }},
        {"an instance hidden", [this] { instance->enabled = false; }},
        {"a render setting", [this] { renderer->settings.glow = !renderer->settings.glow; }},
        {"the lighting", [this] { world->lighting.fogEnd = 40; }},
        {"a picture asked for", [this] { gate.Force(); }},
    };
    EXPECT_FALSE(gate.Decide());
    EXPECT_FALSE(gate.drawing());
    // Sending the same vertices again must not count as a change; the signature follows content,
    // not the number of uploads.
    instance->mesh->Apply();
    EXPECT_FALSE(gate.Decide()) << "a mesh sent again unchanged";
    for (const Case& c : cases) {
        c.apply();
        EXPECT_TRUE(gate.Decide()) << c.change;
        // The second call proves that the new signature was stored, so one change costs one frame.
        // For Force it proves that the request is used up.
        EXPECT_FALSE(gate.Decide()) << c.change << ", once drawn";
    }
}

TEST_F(RedrawGateTest, TheClockCountsOnlyWhileSomethingFlashesWithIt) {
    time = 1;
    // Time went from 0 to 1, yet no material flashes, so the clock must stay out of the signature.
    EXPECT_FALSE(gate.Decide()) << "nothing drawn reads the time";
    instance->materials[0]->properties.SetFloat("_FlashingFrequency", 2);
    EXPECT_TRUE(gate.Decide());
    time = 1.5f;
    EXPECT_TRUE(gate.Decide()) << "a flashing material looks different a moment later";
    EXPECT_FALSE(gate.Decide()) << "and the same at the same moment";
    // Setting the frequency back is itself a change and draws once. After that the step from 1.5
    // to 2 goes unnoticed.
    instance->materials[0]->properties.SetFloat("_FlashingFrequency", 0);
    EXPECT_TRUE(gate.Decide());
    time = 2;
    EXPECT_FALSE(gate.Decide());
}

TEST_F(RedrawGateTest, AGateThatIsOffDrawsEveryFrameAndAFrameReadBackIsDrawnFirst) {
    int redraws = 0;
    // The callback stands for the window's frame: it must call Decide itself, and that call has to
    // come out as drawing although nothing changed.
    gate.SetRedraw([&] {
        ++redraws;
        gate.Decide();
    });
    // Leaves the gate in the skipped state, the one in which EnsureDrawn has work to do.
    EXPECT_FALSE(gate.Decide());
    gate.EnsureDrawn();
    EXPECT_EQ(redraws, 1) << "the window's back buffer is undefined after a swap";
    EXPECT_TRUE(gate.drawing());
    gate.EnsureDrawn();
    EXPECT_EQ(redraws, 1) << "a drawn frame is read as it is";
    // Two calls in a row without a change both draw, which an enabled gate would refuse.
    gate.SetEnabled(false);
    EXPECT_TRUE(gate.Decide());
    EXPECT_TRUE(gate.Decide());
}

}  // namespace
}  // namespace Engine::Testing
