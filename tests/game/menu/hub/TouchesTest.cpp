/*
 * Checks how a touch is placed on the canvas and how long its indicator stays lit. The placement
 * is a static calculation tested on its own, while TouchFlash assembles an indicator by hand and
 * drives it through Initialize, UpdateIndicator and simulated frames.
 */
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "game/menu/hub/touches/TouchesVisualiser.h"

namespace FrameworkTests {

TEST(TouchesVisualiser, AScreenPositionLandsOnTheCanvasAroundItsCentre) {
    struct Case {
        Engine::Vector2 screen, canvas;
    };
    // The position is taken as a share of the screen, moved by half and scaled to the canvas. For
    // {135, 720}: 135/540 = 0.25 gives -0.25 * 1080 = -270, and 720/960 = 0.75 gives 0.25 * 1920 =
    // 480.
    const Case cases[] = {
        {{270, 480}, {0, 0}}, {{0, 0}, {-540, -960}}, {{540, 960}, {540, 960}}, {{135, 720}, {-270, 480}}};
    for (const Case& c : cases) {
        const Engine::Vector2 at = Kelvo::TouchesVisualiser::ToCanvas(c.screen, {540, 960}, {1080, 1920});
        EXPECT_EQ(at.x, c.canvas.x) << c.screen.x;
        EXPECT_EQ(at.y, c.canvas.y) << c.screen.y;
    }
}

class TouchFlash : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto root = Engine::GameObject::Create("Indicator");
        rect = root->AddComponent<Engine::RectTransform>();
        auto dotObject = Engine::GameObject::Create("Dot", &root->transform());
        dot = dotObject->AddComponent<Engine::Image>();
        auto ringObject = Engine::GameObject::Create("Ring", &root->transform());
        ring = ringObject->AddComponent<Engine::Image>();
        indicator = root->AddComponent<Kelvo::TouchIndicator>();
        // These fields are filled by name through the type description. At returns an untyped
        // address, so each cast must match the field's declared type exactly.
        auto& type = Engine::TypeOf<Kelvo::TouchIndicator>();
        *static_cast<Engine::Ref<Engine::RectTransform>*>(type.FindField("m_RectTransform")->At(indicator.get())) =
            rect;
        *static_cast<Engine::Ref<Engine::Image>*>(type.FindField("m_Dot")->At(indicator.get())) = dot;
        *static_cast<Engine::Ref<Engine::Image>*>(type.FindField("m_Circle")->At(indicator.get())) = ring;
    }
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Image> dot, ring;
    Engine::Ref<Kelvo::TouchIndicator> indicator;
};

TEST_F(TouchFlash, ATapFlashesOnceAndGoesAwayWhileAHeldFingerKeepsTheDotFaintlyLit) {
    indicator->Initialize({100, 200});
    EXPECT_EQ(rect->anchoredPosition().x, 100);
    EXPECT_FALSE(indicator->isFinished());
    RunFrames(10);  // 0.2 s: the dot is fading
    EXPECT_LT(dot->alpha(), 0.4f);
    EXPECT_FALSE(indicator->isFinished());
    RunFrames(20);
    EXPECT_TRUE(indicator->isFinished());
    EXPECT_FALSE(indicator->gameObject().activeSelf());

    indicator->Initialize({0, 0});
    // 40 frames of 0.02 s make 0.8 s, longer than the 0.6 s after which the tap above had
    // finished, so the repeated updates are what keeps it alive.
    for (int i = 0; i < 40; ++i) {
        indicator->UpdateIndicator({0, 0});
        RunFrames(1);
    }
    EXPECT_FALSE(indicator->isFinished());
    indicator->UpdateIndicator({0, 0});
    EXPECT_FLOAT_EQ(dot->alpha(), 0.4f);
}

}  // namespace FrameworkTests
