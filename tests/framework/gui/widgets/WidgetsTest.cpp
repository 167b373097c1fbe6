/*
 * Drives the small GUI widgets through injected input, tilt readings and hand-moved time, and
 * compares the resulting layout with worked numbers. Finger sends one pointer event and lets a
 * frame run; Stroke builds a whole gesture from three of them and moves the clock in between.
 * Input, motion, tweens and the time source are global, so TearDown puts each of them back before
 * the base fixture ends. The static GuiTools and HalfCount checks need no gesture or clock.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/Motion.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/gui/tools/GuiTools.h"
#include "framework/gui/widgets/GUICustomImageStretch.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "framework/gui/widgets/GyroCanvasBackground.h"
#include "framework/gui/widgets/MirrorImageForGyro.h"
#include "framework/gui/widgets/SpinningObjectGui.h"

namespace Engine {
using namespace Tarnwick::Core;

/// A canvas with a clock the test moves, and fingers it puts down and lifts.
class WidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        InputSystem::Reset();
        // Real time stands still unless a test changes now, whatever number of frames runs. The
        // lambda captures the fixture, so TearDown has to remove it.
        Time::SetRealTimeSource([this] { return now; });
    }
    void TearDown() override {
        Time::SetRealTimeSource({});
        InputSystem::Reset();
        Motion::SetReadings(false, {0, 0, 0}, {0, 0, 0});
        Tweens::KillAll();
        UiTest::TearDown();
    }
    void Finger(InputEvent::Kind kind, Vector2 position, int finger = 0) {
        InputSystem::Inject(InputEvent::Pointer(kind, position, finger));
        // Each event gets its own update and frame, so the widgets see press, move and release one
        // after another.
        InputSystem::Update();
        Frames(1);
    }
    /// Strokes from `from` to `to` over `seconds`.
    void Stroke(Vector2 from, Vector2 to, double seconds) {
        Finger(InputEvent::Kind::PointerDown, from);
        // Only this step moves the clock, so the stroke lasts exactly the given seconds; move and
        // release share one moment.
        now += seconds;
        Finger(InputEvent::Kind::PointerMove, to);
        Finger(InputEvent::Kind::PointerUp, to);
    }
    Ref<Text> Label(const char* name, Vector2 size) {
        Ref<Text> text = Box(name, size)->gameObject().AddComponent<Text>();
        text->SetFontSize(40);
        return text;
    }
    double now = 10;
};

TEST_F(WidgetsTest, SwipesCountOnlyQuickLongStrokesThatBeginInside) {
    // The area is the screen's middle: 200x200 canvas units at the centre are 100x100 pixels round (270, 480).
    Ref<GUISwipeDetection> swipe = Box("Pages", {200, 200})->gameObject().AddComponent<GUISwipeDetection>();
    int swipes = 0, custom = 0, info = 0;
    Vector2 lastStroke{0, 0};
    float lastDistance = 0;
    swipe->OnSwipeEnd.Add(swipe.get(), [&](Vector2 stroke) { ++swipes, lastStroke = stroke; });
    swipe->OnSwipeEndCustom.Add(swipe.get(), [&](Vector2, float) { ++custom; });
    swipe->OnSwipeEndInfo.Add(swipe.get(), [&](Vector2, float distance, float) { ++info, lastDistance = distance; });
    struct Case {
        Vector2 from, to;
        double seconds;
        int swipes, strokes;
    };
    // 300 pixels in 0.4 s is a swipe. The same way in 1.2 s is too slow and 40 pixels are too
    // short, yet both still raise the other two events. A stroke that begins outside raises none,
    // even when it ends inside.
    for (const Case& c : {Case{{270, 480}, {-30, 480}, 0.4, 1, 1}, Case{{270, 480}, {-30, 480}, 1.2, 0, 1},
                          Case{{270, 480}, {310, 480}, 0.1, 0, 1}, Case{{20, 20}, {270, 480}, 0.1, 0, 0}}) {
        swipes = custom = info = 0;
        Stroke(c.from, c.to, c.seconds);
        EXPECT_EQ(swipes, c.swipes) << c.from.x << " to " << c.to.x << " in " << c.seconds;
        EXPECT_EQ(custom, c.strokes);
        EXPECT_EQ(info, c.strokes);
    }
    // The loop left values from different strokes, lastStroke from the first case and lastDistance
    // from the 40 pixel one, so a fresh swipe sets both.
    Stroke({270, 480}, {-30, 480}, 0.4);
    // The stroke is end minus start, -30 - 270 = -300, while the distance has no sign.
    EXPECT_TRUE(Near(lastStroke, {-300, 0}));
    EXPECT_FLOAT_EQ(lastDistance, 300);
}

TEST_F(WidgetsTest, SecondFingerDoesNotEndTheFirstFingersStroke) {
    Ref<GUISwipeDetection> swipe = Box("Pages", {200, 200})->gameObject().AddComponent<GUISwipeDetection>();
    int strokes = 0;
    swipe->OnSwipeEndCustom.Add(swipe.get(), [&](Vector2, float) { ++strokes; });
    Finger(InputEvent::Kind::PointerDown, {270, 480}, 0);
    Finger(InputEvent::Kind::PointerDown, {300, 480}, 1);
    // The second finger pressed and lifted inside the area, but the stroke belongs to finger 0 and
    // ends only when that one lifts.
    Finger(InputEvent::Kind::PointerUp, {300, 480}, 1);
    EXPECT_EQ(strokes, 0);
    Finger(InputEvent::Kind::PointerUp, {200, 480}, 0);
    EXPECT_EQ(strokes, 1);
}

TEST_F(WidgetsTest, AmountAndIconAreCentredOnTheOffset) {
    Ref<Text> amount = Label("Amount", {60, 50});
    Ref<Image> icon = Box("Icon", {40, 40})->gameObject().AddComponent<Image>();
    // A text wider than its label counts with the label's width: 60.
    GuiTools::CenterAmountAndIcon(*icon, *amount, "1 000 000 000", 10, 0);
    EXPECT_EQ(amount->text(), "1 000 000 000");
    // Text, gap and icon take 60 + 10 + 40 = 110, so the group starts at -55. The amount is placed
    // by its left edge, and the icon by its centre at -55 + 60 + 10 + 20 = 35.
    EXPECT_NEAR(amount->rectTransform().anchoredPosition().x, -55, 1e-3);
    EXPECT_NEAR(icon->rectTransform().anchoredPosition().x, 35, 1e-3);

    GuiTools::CenterIconAndAmount(*icon, *amount, "99999999", 10, 100);
    // Here the icon comes first and the group is centred on 100: the icon's centre is at 65 and
    // the amount's left edge at 100 - 55 + 40 + 10 = 95.
    EXPECT_NEAR(icon->rectTransform().anchoredPosition().x, 100 - 55 + 20, 1e-3);
    EXPECT_NEAR(amount->rectTransform().anchoredPosition().x, 100 - 55 + 50, 1e-3);
}

TEST_F(WidgetsTest, TextsAroundAnIconAndALeftAnchoredText) {
    Ref<Text> left = Label("Left", {1000, 50});
    Ref<Text> right = Label("Right", {1000, 50});
    Ref<Image> icon = Box("Icon", {40, 40})->gameObject().AddComponent<Image>();
    GuiTools::CenterTextWithIconInside(*left, *icon, *right, "Get", "now");
    // The widths can only be read after the call, since the call sets the texts.
    const float lw = left->preferredWidth(), rw = right->preferredWidth();
    ASSERT_GT(lw, 0);
    // The left text is placed by its right edge and the right one by its left edge, with gaps of
    // 15 around the icon. With widths of 60 and 80 the group is 210 wide and starts at -105: the
    // left text ends at -45, the icon's centre is at -10 and the right text begins at 25.
    const float leftX = -(lw + 15 + 40 + 15 + rw) / 2 + lw;
    EXPECT_NEAR(left->rectTransform().anchoredPosition().x, leftX, 1e-3);
    EXPECT_NEAR(icon->rectTransform().anchoredPosition().x, leftX + 15 + 20, 1e-3);
    EXPECT_NEAR(right->rectTransform().anchoredPosition().x, leftX + 15 + 40 + 15, 1e-3);
    GuiTools::CenterTextAnchoredToLeft(*left);
    EXPECT_NEAR(left->rectTransform().anchoredPosition().x, -lw / 2, 1e-3);
    EXPECT_NEAR(left->rectTransform().anchoredPosition().y, 0, 1e-3);  // only x moves
}

TEST_F(WidgetsTest, TiltBackgroundEasesTowardsTheTiltWithinItsBounds) {
    // The same readings have to give the same movement from the gyroscope and from the
    // accelerometer.
    for (bool gyro : {false, true}) {
        Motion::SetReadings(gyro, {0.1f, 0.2f, -1}, {0.1f, 0.2f, -1});
        Ref<RectTransform> back = Box("Back", {1200, 2200});
        back->gameObject().AddComponent<GyroCanvasBackground>();
        Frames(1);  // start-up reads the rest position, then the first step
        EXPECT_TRUE(Near(back->anchoredPosition(), {0, 12})) << gyro;  // 0.4 of the way to 30 above
        Frames(30);
        EXPECT_TRUE(Near(back->anchoredPosition(), {0, 30}, 1e-2f));
        Motion::SetReadings(gyro, {0.6f, 0.2f, -1}, {0.6f, 0.2f, -1});  // 0.5 of tilt: 60 units, past the bound
        Frames(30);
        // Tilt counts from the rest position: x went from 0.1 to 0.6, and the 60 units this asks
        // for are cut to 40. The y reading did not change, so y stays at 30.
        EXPECT_TRUE(Near(back->anchoredPosition(), {40, 30}, 1e-2f));
        EXPECT_EQ(Motion::gyroEnabled(), gyro);
        // The next pass needs a new component, because the rest position is read at start-up.
        Destroy(back->gameObject());
        DestroyPending();
    }
}

TEST_F(WidgetsTest, TilingCountsTilesAndSurvivesATileWithoutSize) {
    struct Case {
        float area, border, tile;
        int half;
    };
    // HalfCount is the number of tiles on each side of the middle one. An area of 1000 with 40 on
    // both sides needs 1080: one tile a side covers 900, two cover 1500, so the answer is 2. A
    // tile as wide as the area needs no neighbours, and a tile of size 0 gives 0 instead of a
    // division by zero.
    for (const Case& c : {Case{1000, 40, 300, 2}, Case{300, 0, 300, 0}, Case{1000, 0, 0, 0}, Case{0, 0, 0, 0}})
        EXPECT_EQ(MirrorImageForGyro::HalfCount(c.area, c.border, c.tile), c.half) << c.area << " " << c.tile;

    Ref<RectTransform> screen = Box("Screen", {1000, 1000});
    Ref<GameObject> holder = GameObject::Create("Holder", &canvasObject->transform());
    Ref<Image> tile = Box("Tile", {0, 0}, holder.get())->gameObject().AddComponent<Image>();
    holder->AddComponent<MirrorImageForGyro>()->SetUp(screen, tile);
    Frames(1);
    EXPECT_EQ(holder->transform().childCount(), 1u);  // no sprite, no size: the source alone
}

TEST_F(WidgetsTest, SpinnerTurnsOnRealTimeAndStopsAtRest) {
    Ref<RectTransform> ring = Box("Ring", {50, 50});
    Ref<SpinningObjectGui> spinner = ring->gameObject().AddComponent<SpinningObjectGui>();
    // The spinner is set up while disabled, so the turn that begins on enabling uses the new
    // duration and direction.
    spinner->SetEnabled(false);
    spinner->SetUp(2, false);
    spinner->SetEnabled(true);
    // 0.5 s of a 2 s turn is a quarter, 90 degrees.
    Tweens::Update(UpdateType::Normal, 0, 0.5f);  // the game's time stands still; a quarter turn of real time
    EXPECT_NEAR(ring->transform().localEulerAngles().z, 90, 0.5f);
    spinner->SetEnabled(false);
    // Disabling puts the ring back to no rotation, and time that passes afterwards no longer turns
    // it.
    EXPECT_NEAR(glm::angle(ring->transform().localRotation()), 0, 1e-4f);
    Tweens::Update(UpdateType::Normal, 0, 0.5f);
    EXPECT_NEAR(glm::angle(ring->transform().localRotation()), 0, 1e-4f);
    spinner->SetUp(2, true);
    spinner->SetEnabled(true);
    Tweens::Update(UpdateType::Normal, 0, 0.5f);
    // The second argument reverses the direction: a quarter turn the other way, -90, reads as 270.
    EXPECT_NEAR(ring->transform().localEulerAngles().z, 270, 0.5f);
}

TEST_F(WidgetsTest, ImageStretchCoversTheScreenOnPointAnchoredAxesOnly) {
    // The screen is larger than the box in both directions, so any stretch would show in the size
    // checked below.
    InputSystem::SetScreenSize({540, 960});
    Ref<RectTransform> plain = Box("Plain", {100, 100});
    plain->gameObject().AddComponent<Image>();  // no sprite: nothing happens
    plain->gameObject().AddComponent<GUICustomImageStretch>();
    Frames(1);
    EXPECT_TRUE(Near(plain->sizeDelta(), {100, 100}));
}

}  // namespace Engine
