#include "UiRenderFixture.h"
#include "engine/core/Gradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiParticles.h"

namespace Engine::CanvasEffects {
namespace {

uint32_t PixelAt(const WindowImage& image, int x, int yFromBottom) {
    return image.At(x, image.height - 1 - yFromBottom);
}
int Red(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 255); }
int Green(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 255); }

/// Pixels of a picture's rows from `low` to `high` (inclusive, from the bottom) that are bright in a channel.
int BrightPixels(const WindowImage& image, Vector2Int low, Vector2Int high, int (*channel)(uint32_t)) {
    int count = 0;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (channel(PixelAt(image, x, y)) > 120) ++count;
    return count;
}

class CanvasEffectsTest : public UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        m_Roots = ResourceIndex::roots();
        // The test program lives in build/<preset>/; the effects are read from the hand-written content.
        ResourceIndex::SetRoots({BuildFolder().parent_path().parent_path() / "content"});
    }
    void TearDown() override {
        ResourceIndex::SetRoots(m_Roots);
        UiRenderTest::TearDown();
    }

    /// A coin burst under a clipping viewport at the screen's centre, run on for a while.
    Ref<UiParticles> Burst(GameObject& parent) {
        Ref<RectTransform> rect = Box("Burst", {10, 10}, &parent);
        Ref<UiParticles> particles = rect->gameObject().AddComponent<UiParticles>();
        particles->SetEffect("particles/coin_burst");
        rect->gameObject().SetActive(false);
        rect->gameObject().SetActive(true);
        EXPECT_TRUE(particles->system());
        for (int frame = 0; frame < 15; ++frame) particles->system()->Simulate(1 / 60.f);
        particles->SetVerticesDirty();
        return particles;
    }

private:
    std::vector<std::filesystem::path> m_Roots;
};

TEST_F(CanvasEffectsTest, ASpriteMaskCutsItsChildrenToTheSpritesShape) {
    // A round badge 400 units across, 200 pixels, at the screen's centre (270, 480); a red square under it
    // reaches past it on every side.
    Ref<Image> badge = Sprite("badge", {400, 400});
    Ref<Mask> mask = badge->gameObject().AddComponent<Mask>();
    Ref<Image> portrait = Sprite("", {600, 600}, &badge->gameObject());
    portrait->SetColor({1, 0, 0, 1});
    WindowImage picture = Draw();
    EXPECT_GT(Red(PixelAt(picture, 270, 480)), 200);
    EXPECT_GT(Red(PixelAt(picture, 270 + 70, 480)), 200);
    // Inside the square rectangle but outside the circle, and outside the rectangle: nothing of the red.
    EXPECT_LT(Red(PixelAt(picture, 270 + 90, 480 + 90)), 60);
    EXPECT_LT(Red(PixelAt(picture, 270 + 120, 480)), 60);

    // Turned by 45 degrees, the cut turns with it: a corner of the unturned rectangle is outside either way, but
    // the circle stays, so its rim point on the diagonal still shows.
    badge->transform().SetLocalRotation(glm::angleAxis(glm::radians(45.f), Vector3(0, 0, 1)));
    picture = Draw();
    EXPECT_GT(Red(PixelAt(picture, 270 + 55, 480 + 55)), 200);
    EXPECT_LT(Red(PixelAt(picture, 270 + 90, 480 + 90)), 60);

    // Without showing its graphic the mask still cuts; a second masked child shares the first one's draw call.
    badge->transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    mask->SetShowMaskGraphic(false);
    Ref<Image> ring = Sprite("", {100, 100}, &badge->gameObject());
    ring->SetColor({0, 1, 0, 1});
    picture = Draw();
    EXPECT_GT(Green(PixelAt(picture, 270, 480)), 200);
    EXPECT_LT(Red(PixelAt(picture, 270 + 90, 480 + 90)), 60);
    EXPECT_EQ(1, UiStats::current().drawCalls);
}

TEST_F(CanvasEffectsTest, CanvasParticlesAreClippedTintedAndSortedWithTheCanvas) {
    // A viewport 400 units wide, 200 pixels, at the centre: coins thrown upwards by the burst stay inside it.
    Ref<RectTransform> viewport = Box("Viewport", {400, 1200});
    viewport->gameObject().AddComponent<RectMask>();
    Ref<UiParticles> particles = Burst(viewport->gameObject());
    ASSERT_GT(particles->system()->particleCount(), 0);
    // A copy of the material tinted by "_Color" takes the red out of the gold coins.
    Ref<UiMaterial> cyan = particles->material()->Copy();
    cyan->SetColor("_Color", {0, 1, 1, 1});
    particles->SetMaterial(cyan);
    WindowImage picture = Draw();
    EXPECT_GT(BrightPixels(picture, {170, 180}, {369, 779}, Green), 200);
    EXPECT_EQ(0, BrightPixels(picture, {170, 180}, {369, 779}, Red));
    EXPECT_EQ(0, BrightPixels(picture, {0, 0}, {160, 959}, Green));
    EXPECT_EQ(0, BrightPixels(picture, {380, 0}, {539, 959}, Green));
    EXPECT_EQ(UiMaterial::Default()->GetColor("_Color"), (Color{1, 1, 1, 1}));

    // A colour over the particles' lives set by code: red all along leaves no green.
    particles->SetMaterial(UiMaterial::Default());
    particles->SetColorOverLifetime(Gradient({{{1, 0, 0, 1}, 0}, {{1, 0, 0, 1}, 1}}, {{1, 0}, {1, 1}}));
    picture = Draw();
    EXPECT_GT(BrightPixels(picture, {170, 180}, {369, 779}, Red), 200);
    EXPECT_EQ(0, BrightPixels(picture, {170, 180}, {369, 779}, Green));

    // A sibling drawn after the particles covers them.
    Ref<Image> cover = Sprite("", {400, 1200}, &viewport->gameObject());
    cover->SetColor({0, 0, 0, 1});
    picture = Draw();
    EXPECT_EQ(0, BrightPixels(picture, {170, 180}, {369, 779}, Red));
    EXPECT_TRUE(particles->isAlive());
}

TEST_F(CanvasEffectsTest, StoppedParticlesFlyOnUnlessCleared) {
    // A dialog replaying its effects for a new opening takes the last opening's particles away.
    Ref<UiParticles> particles = Burst(Box("Parent", {400, 400})->gameObject());
    const int flying = particles->system()->particleCount();
    ASSERT_GT(flying, 0);
    particles->Stop();
    EXPECT_EQ(flying, particles->system()->particleCount());
    particles->Stop(true);
    EXPECT_EQ(0, particles->system()->particleCount());
    EXPECT_FALSE(particles->isAlive());
}

TEST_F(CanvasEffectsTest, TheDrawnScreenBecomesATextureThatARawImageShowsUpright) {
    Ref<Image> top = Sprite("", {1080, 960});
    top->rectTransform().SetAnchoredPosition({0, 480});
    top->SetColor({1, 0, 0, 1});
    Ref<Image> bottom = Sprite("", {1080, 960});
    bottom->rectTransform().SetAnchoredPosition({0, -480});
    bottom->SetColor({0, 1, 0, 1});
    Draw();
    ScreenTexture::SetWindow(Ref<Window>(window));
    Ref<Texture> screen = ScreenTexture::Read();
    ScreenTexture::SetWindow({});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Size(), Vector2Int(540, 960));

    // The picture, shown at a quarter of the screen in its lower left, keeps red above green.
    top->gameObject().SetActive(false);
    bottom->gameObject().SetActive(false);
    Ref<RectTransform> frame = Box("Picture", {540, 960});
    frame->SetAnchoredPosition({-270, -480});
    frame->gameObject().AddComponent<RawImage>()->SetTexture(screen);
    const WindowImage picture = Draw();
    EXPECT_GT(Red(PixelAt(picture, 135, 350)), 200);
    EXPECT_LT(Green(PixelAt(picture, 135, 350)), 60);
    EXPECT_GT(Green(PixelAt(picture, 135, 130)), 200);
    EXPECT_LT(Red(PixelAt(picture, 135, 130)), 60);
    EXPECT_LT(Red(PixelAt(picture, 400, 700)), 60);
}

}  // namespace
}  // namespace Engine::CanvasEffects
