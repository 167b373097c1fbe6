/*
 * Checks the click and disabled effects of the buttons in a prefab, and the colours of the rainbow
 * gradient. The fixture binds a sound manager in a container and instantiates the prefab through
 * it, so the sounding button plays into the manager the test inspects. Tests raise a click or
 * switch a button's state, run a number of frames, and then read the colour, scale or position
 * reached so far.
 */
#include "framework/core/FrameworkFixture.h"

#include "engine/inject/Container.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/effects/CoreColors.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;

class ButtonEffectsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        sounds = Engine::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
        auto container = Engine::New<Engine::Container>();
        // Bound before the prefab is instantiated, because the container can only hand out what it
        // already holds.
        container->Bind(sounds.As<Engine::Object>());
        root = container->Instantiate(*Engine::SceneFile::Prefab("gui/Buttons"), nullptr);
        RunFrames(1);
    }
    // The name must exist in the prefab: the result of Find is used without a check.
    Engine::GameObject& Child(const std::string& name) const { return root->transform().Find(name)->gameObject(); }
    Engine::Button& ButtonOf(const std::string& name) const { return *Child(name).GetComponent<Engine::Button>(); }
    Engine::Color ImageColor() const { return Child("Tinted").GetComponent<Engine::Image>()->color(); }
    Engine::Color LabelColor() const {
        return Child("Tinted").transform().Find("Label")->gameObject().GetComponent<Engine::Text>()->color();
    }
    float ScaleX() const { return Child("Scaled").transform().localScale().x; }

    Engine::Ref<SoundsManager> sounds;
    Engine::Ref<Engine::GameObject> root;
};

TEST_F(ButtonEffectsTest, AClickTintsEveryImageAndLabelAndComesBackWithoutDrift) {
    ButtonOf("Tinted").onClick.Raise();
    RunFrames(10);  // 0.2 s: the turn of the yoyo
    EXPECT_NEAR(0.5f, ImageColor().r, 0.02f);
    EXPECT_NEAR(0.5f, LabelColor().g, 0.02f);
    // At 0.3 s the tint is on its way back, so the second click arrives in the middle of the
    // effect.
    RunFrames(5);
    ButtonOf("Tinted").onClick.Raise();  // completes the first click back to white first
    // 0.5 s, more than the 0.4 s needed to tint and return. Had the second click taken the
    // half-tinted colour as its normal one, the button would not end at full white.
    RunFrames(25);
    EXPECT_FLOAT_EQ(1, ImageColor().r);
    EXPECT_FLOAT_EQ(1, LabelColor().b);
}

TEST_F(ButtonEffectsTest, ANonInteractableButtonLooksDisabledAndComesBack) {
    ButtonOf("Tinted").SetInteractable(false);
    // 0.16 s is enough for the whole change, hence the much tighter tolerance than in the click
    // test.
    RunFrames(8);
    EXPECT_NEAR(0.5f, ImageColor().r, 1e-4f);
    ButtonOf("Tinted").SetInteractable(true);
    RunFrames(8);
    EXPECT_NEAR(1, ImageColor().r, 1e-4f);

    // Switched off in its disabled look, a button gets its normal look back, colours and scales alike.
    ButtonOf("Tinted").SetInteractable(false);
    ButtonOf("Scaled").SetInteractable(false);
    RunFrames(8);
    EXPECT_NEAR(0.8f, ScaleX(), 1e-4f);
    Child("Tinted").SetActive(false);
    Child("Scaled").SetActive(false);
    // No frames are run in between: switching the object off restores the look at once, as an
    // inactive button has no later frames to do it in.
    EXPECT_FLOAT_EQ(1, ImageColor().r);
    EXPECT_FLOAT_EQ(1, ScaleX());

    // Active again while not interactable, it takes the disabled look at once from its normal one.
    Child("Scaled").SetActive(true);
    RunFrames(8);
    EXPECT_NEAR(0.8f, ScaleX(), 1e-4f);
    ButtonOf("Scaled").SetInteractable(true);
    RunFrames(8);
    EXPECT_NEAR(1, ScaleX(), 1e-4f);
}

TEST_F(ButtonEffectsTest, APopMovesToItsCoordinateAndBack) {
    auto rect = Child("Popped").GetComponent<Engine::RectTransform>();
    ButtonOf("Popped").onClick.Raise();
    RunFrames(10);
    // The click moves y to 20 in 0.2 s; the next 12 frames bring it back to its resting place at
    // 35.
    EXPECT_NEAR(20, rect->anchoredPosition().y, 0.01f);
    RunFrames(12);
    EXPECT_NEAR(35, rect->anchoredPosition().y, 0.01f);
}

TEST_F(ButtonEffectsTest, ASoundPlaysOncePerClickAfterReactivation) {
    // Switching off and on must not leave two click handlers behind, or one click would add two
    // records.
    Child("Sounding").SetActive(false);
    Child("Sounding").SetActive(true);
    ButtonOf("Sounding").onClick.Raise();
    ASSERT_EQ(sounds->playingEffects().size(), 1u);
    // Loading the same path again gives an entry equal to the one played, so this compares the
    // entry itself and not just its content.
    EXPECT_EQ(sounds->playingEffects()[0].sound, Engine::DefinitionAssets::Load<SoundEntryBase>("gui/Click Entry"));
    EXPECT_EQ(sounds->playingEffects()[0].soundEffectLayer, 0);
}

TEST(CoreColorsTest, TheRainbowRunsFromRedThroughCyanToOrange) {
    struct Case {
        float time;
        Engine::Color color;
    };
    const Engine::Gradient rainbow = CoreColors::rainbowGradient();
    // Samples both ends and the middle. The gradient ends in orange and not in red, so its end
    // does not join its start.
    for (const Case& c : {Case{0, {1, 0, 0, 1}}, Case{0.5f, {0, 1, 1, 1}}, Case{1, {1, 0.5f, 0, 1}}}) {
        const Engine::Color got = rainbow.Evaluate(c.time);
        EXPECT_NEAR(c.color.r, got.r, 1e-4f) << c.time;
        EXPECT_NEAR(c.color.g, got.g, 1e-4f) << c.time;
        EXPECT_NEAR(c.color.b, got.b, 1e-4f) << c.time;
    }
}

}  // namespace FrameworkTests
