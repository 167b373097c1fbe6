/*
 * Loads a bare menu scene and drives the tutorial overlays in it, reading back edges, running
 * tweens, click handling and text. The fixture looks up the target button and the click overlay
 * once; the tests fetch further overlays with Window and reach their children with Part. A test
 * usually shows an overlay, lets the GUI settle, calls one of the overlay's setters and then
 * measures the scene. The last test works on a story line made from a prefab instead, and checks
 * its timing by counting frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/dialogs/MenuDialogFixture.h"
#include "game/menu/tutorial/overlays/TutorialClickOverlay.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/menu/tutorial/overlays/TutorialLoadingOverlay.h"
#include "game/menu/tutorial/overlays/TutorialOverlay.h"
#include "game/mission/hud/stories/BattleStoryGuiRecord.h"
#include "game/mission/hud/stories/StoryData.h"

namespace KelvoTests {

using namespace Kelvo;

/// The tutorials' overlays over a bare menu with a 100 by 40 button to point at.
class TutorialOverlaysTest : public MenuDialogTest {
protected:
    // The scene is loaded after the base set-up and settles before anything is looked up in it. A
    // fatal assertion here keeps the test body from running, so the tests use target and click
    // without checking them again.
    void SetUp() override {
        MenuDialogTest::SetUp();
        ASSERT_TRUE(Engine::SceneManager::Load("menu/TutorialOverlays")) << (lines.empty() ? "" : lines.front());
        Settle();
        target = Engine::GameObject::Find("Menu/Target")->GetComponent<Engine::RectTransform>();
        click = Window<TutorialClickOverlay>("TutorialClickOverlay");
        ASSERT_TRUE(target && click);
    }
    // The path is put together from the overlay's name and the child's path below it. An object
    // that is not found gives an empty reference, so a caller that dereferences the result at once
    // relies on the scene having that child.
    template <class T>
    Engine::Ref<T> Part(const std::string& window, const std::string& path) const {
        auto found = Engine::GameObject::Find("Menu/" + window + "/" + path);
        return found ? found->GetComponent<T>() : Engine::Ref<T>();
    }
    /// A rectangle's edges in the menu's space: left, bottom, right, top.
    static Engine::Vector4 Edges(const Engine::RectTransform& rect) {
        // Corners 0 and 2 lie diagonally opposite, lower left and upper right, so the two of them
        // give all four edges of an unrotated rectangle.
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // Compares addresses, so it finds this very overlay and not another one of the same type.
    bool OverlayShown(const Tarnwick::Core::GUIOverlay& overlay) const {
        for (const auto& shown : gui->shownOverlays)
            if (shown.get() == &overlay) return true;
        return false;
    }

    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<TutorialClickOverlay> click;
};

TEST_F(TutorialOverlaysTest, TheClickOverlayCutsAHoleOverItsTargetAndFramesIt) {
    gui->ShowOverlay(click);
    Settle();
    // Measured once before the loop: placing the overlay moves the blockers and not the target, so
    // the same edges serve both shapes.
    const Engine::Vector4 hole = Edges(*target);
    for (bool useHex : {false, true}) {
        click->SetPosition(target, useHex, true);
        // Each blocker's inner edge lies on the target's edge.
        EXPECT_NEAR(Edges(*Part<Engine::RectTransform>("TutorialClickOverlay", "Left")).z, hole.x, 0.01f) << useHex;
        EXPECT_NEAR(Edges(*Part<Engine::RectTransform>("TutorialClickOverlay", "Bottom")).w, hole.y, 0.01f);
        EXPECT_NEAR(Edges(*Part<Engine::RectTransform>("TutorialClickOverlay", "Right")).x, hole.z, 0.01f);
        EXPECT_NEAR(Edges(*Part<Engine::RectTransform>("TutorialClickOverlay", "Top")).y, hole.w, 0.01f);
        // The top and bottom blockers span the hole's width alone: the corners are not dimmed twice.
        for (const char* blocker : {"Top", "Bottom"}) {
            const Engine::Vector4 edges = Edges(*Part<Engine::RectTransform>("TutorialClickOverlay", blocker));
            EXPECT_NEAR(edges.x, hole.x, 0.01f) << blocker;
            EXPECT_NEAR(edges.z, hole.z, 0.01f) << blocker;
        }
        // The inner frame is 156 larger than the 100 by 40 target both ways: 100 + 156 = 256 and
        // 40 + 156 = 196. The outer border adds another 40, giving 296 by 236.
        EXPECT_EQ(click->innerFrame()->rectTransform().sizeDelta(), Engine::Vector2(256, 196));
        EXPECT_EQ(click->outerBorderSize(), Engine::Vector2(296, 236));
        // The second pass still counts three tweens, not six: placing the frame again replaces the
        // running pulse instead of adding one to it.
        EXPECT_EQ(click->runningTweens(), 3u);
        // Picks the inner frame of the shape not in use, the rectangular border on the hex pass
        // and the hex on the other. Its alpha must be 0 on the second pass too, after it was lit
        // on the first.
        const auto& otherInner = useHex ? Part<Engine::Image>("TutorialClickOverlay", "Inner Border")
                                        : Part<Engine::Image>("TutorialClickOverlay", "Inner Hex");
        EXPECT_EQ(otherInner->alpha(), 0) << "the other shape stays dark";
    }
    // The outer frame grows by 120 over each pulse.
    Frames(60, 0.0205f);
    // The pulse starts from the outer border's width of 296, so its widest is 296 + 120 = 416. The
    // 60 frames of 0.0205 s come to 1.23 s, and the margin of 30 allows for the sampled moment not
    // being the exact peak.
    EXPECT_NEAR(click->outerFrame()->rectTransform().sizeDelta().x, 416, 30);

    click->SetPosition(target, false, false);
    EXPECT_EQ(click->runningTweens(), 3u) << "an invisible frame leaves the running pulse to be stopped by hiding";
    gui->HideOverlay(click);
    Settle();
    // Hiding is what ends the pulse. After that an invisible placement starts none, so the count
    // stays at 0 and all four frame images stay dark.
    EXPECT_EQ(click->runningTweens(), 0u);
    gui->ShowOverlay(click);
    Settle();
    click->SetPosition(target, false, false);
    EXPECT_EQ(click->runningTweens(), 0u);
    for (const char* frame : {"Inner Border", "Outer Border", "Inner Hex", "Outer Hex"})
        EXPECT_EQ(Part<Engine::Image>("TutorialClickOverlay", frame)->alpha(), 0) << frame;
}

TEST_F(TutorialOverlaysTest, ASynchronisedFrameConnectsOnceUntilHidden) {
    gui->ShowOverlay(click);
    Settle();
    auto owner = Engine::GameObject::Create("Pulse")->AddComponent<Engine::RectTransform>();
    // A tween from 0 to 1 over half a second that loops without end and whose setter does nothing.
    // It serves purely as a clock for the frame to follow.
    auto pulse = Engine::Tween::To(owner.get(), [] { return 0.0f; }, [](float) {}, 1.0f, 0.5f).SetLoops(-1);
    click->SetSynchronizedPosition(target, pulse, true, true);
    // The repeated call finds the overlay connected already. A second connection would start a
    // second set of three tweens and the count below would be 6.
    click->SetSynchronizedPosition(target, pulse, true, true);
    EXPECT_TRUE(click->connectedToSync());
    EXPECT_EQ(click->runningTweens(), 3u) << "one pulse, not two";
    gui->HideOverlay(click);
    Settle();
    EXPECT_FALSE(click->connectedToSync());
    gui->ShowOverlay(click);
    Settle();
    // Hiding must clear the connection fully, or this call after the overlay is shown again would
    // be taken for a repeat. It also passes the other shape.
    click->SetSynchronizedPosition(target, pulse, false, true);
    EXPECT_TRUE(click->connectedToSync());
}

TEST_F(TutorialOverlaysTest, AClickThroughCopiesTheLayoutAndRunsItsActionUntilTheOverlayGoes) {
    gui->ShowOverlay(click);
    Settle();
    auto strip = Engine::GameObject::Find("Menu/Strip")->GetComponent<Engine::RectTransform>();
    int clicks = 0;
    // The last argument chooses between two proxies: with false the one directly under the overlay
    // becomes active and the one inside the safe area stays off.
    click->SetClickThrough([&clicks] { ++clicks; }, strip, false);
    auto proxy = Part<Engine::Button>("TutorialClickOverlay", "Click Through");
    ASSERT_TRUE(proxy && proxy->gameObject().activeSelf());
    EXPECT_FALSE(Part<Engine::Button>("TutorialClickOverlay", "Safe Area/Click Through")->gameObject().activeSelf());
    // The proxy takes over the strip's layout so that it lies exactly over it. Which values matter
    // depends on the axis, as an axis that stretches is described by offsets and a fixed one by
    // position and size.
    const auto& rect = proxy->rectTransform();
    // Stretched across: the offsets; fixed in height: the position and the height.
    EXPECT_EQ(rect.offsetMin().x, strip->offsetMin().x);
    EXPECT_EQ(rect.offsetMax().x, strip->offsetMax().x);
    EXPECT_EQ(rect.anchoredPosition().y, 30);
    EXPECT_EQ(rect.sizeDelta().y, 80);
    proxy->onClick.Raise();
    EXPECT_EQ(clicks, 1);
    gui->HideOverlay(click);
    Settle();
    // The reference outlives the hiding, so the click can still be raised on the inactive proxy.
    // The count staying at 1 shows that the action was dropped, not merely that the button can no
    // longer be seen.
    proxy->onClick.Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(proxy->gameObject().activeSelf());
}

TEST_F(TutorialOverlaysTest, TheHighlightDimsAroundItsTargetOrAllAndClosesOnATapOnlyWhenEnabled) {
    auto highlight = Window<TutorialHighlightOverlay>("TutorialHighlightOverlay");
    gui->ShowOverlay(highlight);
    Settle();
    highlight->SetHighlight(target);
    // The lit centre must match the target on all four edges, and the panels around it must meet
    // those edges without a gap.
    const Engine::Vector4 lit = Edges(highlight->centerImage()->rectTransform());
    const Engine::Vector4 wanted = Edges(*target);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(lit[i], wanted[i], 0.01f) << i;
    EXPECT_NEAR(Edges(*Part<Engine::RectTransform>("TutorialHighlightOverlay", "Left")).z, wanted.x, 0.01f);
    EXPECT_NEAR(Edges(*Part<Engine::RectTransform>("TutorialHighlightOverlay", "Top")).y, wanted.w, 0.01f);

    highlight->SetHighlightOutOfScreen();
    const auto overlay = Edges(*Part<Engine::RectTransform>("TutorialHighlightOverlay", "Left"));
    // The overlay's own rectangle stands for the screen. The left panel's right edge has to reach
    // at least the screen's right edge.
    const auto screen = Edges(highlight->gameObject().GetComponent<Engine::RectTransform>().operator*());
    EXPECT_GE(overlay.z, screen.z) << "the left panel alone covers the screen";

    auto button = highlight->gameObject().GetComponent<Engine::Button>();
    // The button raises its click either way, so the first setting must make the handler ignore
    // it. The overlay then has to be still shown for the second setting to prove that a tap closes
    // it.
    highlight->SetTapToContinue(false, false, 0);
    button->onClick.Raise();
    Settle();
    EXPECT_TRUE(OverlayShown(*highlight));
    highlight->SetTapToContinue(true, true, 1);
    button->onClick.Raise();
    Settle();
    EXPECT_FALSE(OverlayShown(*highlight));
}

TEST_F(TutorialOverlaysTest, TheLoadingOverlayShowsAPercentageAndTheHintItsText) {
    auto loading = Window<TutorialLoadingOverlay>("TutorialLoadingOverlay");
    loading->ShowOverlay();
    Settle();
    EXPECT_TRUE(OverlayShown(*loading));
    // The text is empty until the first progress arrives, so no stale percentage is seen.
    EXPECT_EQ(loading->progressText()->text(), "");
    for (const auto& [fraction, shown] :
         {std::pair{0.5f, "50%"}, std::pair{0.123f, "12.3%"}, std::pair{1.0f, "100%"}}) {
        // A fraction is shown as a percentage with a decimal where it has one: 0.123 gives 12.3%,
        // while 0.5 gives 50% without a trailing zero.
        loading->UpdateProgress(fraction);
        EXPECT_EQ(loading->progressText()->text(), shown) << fraction;
    }

    auto hint = Window<TutorialOverlay>("TutorialOverlay");
    gui->ShowOverlay(hint);
    hint->SetText({0.3f, 0.7f}, "Aim <color=#3FFFFC>here</color>", "Nobody", 180);
    // Both anchors sit on the given point, so the bubble is pinned there and does not stretch with
    // its parent.
    EXPECT_EQ(hint->bubble()->anchorMin(), Engine::Vector2(0.3f, 0.7f));
    EXPECT_EQ(hint->bubble()->anchorMax(), Engine::Vector2(0.3f, 0.7f));
    EXPECT_EQ(hint->text()->text(), "Aim <color=#3FFFFC>here</color>");
    EXPECT_EQ(hint->heroName()->text(), "") << "a hero the roster lacks has no name";
}

TEST_F(TutorialOverlaysTest, AStoryLineLaysOutBySideAndAStoppedPlayNeverGoesOn) {
    auto prefab = Engine::SceneFile::Prefab("prefabs/hud/tutorial/StoryLine");
    ASSERT_TRUE(prefab);
    auto line = Engine::Instantiate(*prefab, &Engine::GameObject::Find("Menu")->transform());
    line->SetActive(true);
    auto record = line->GetComponent<BattleStoryGuiRecord>();
    ASSERT_TRUE(record);
    record->Construct({}, {localization->module}, {});
    using Position = StoryComment::Position;
    struct Case {
        Position position;
        float anchor;
        Engine::Vector2 place;
        float quoteLeft;
    };
    // Left and right mirror each other: anchor 0 with an inset of +40 against anchor 1 with -40.
    // The centre line stands higher, at 380, and shares the left one's quote edge of 140.
    for (const Case& c : {Case{Position::Left, 0, {40, 150}, 140}, Case{Position::Right, 1, {-40, 150}, 18},
                          Case{Position::Center, 0.5f, {0, 380}, 140}}) {
        record->Initialize(Engine::New<StoryData>(nullptr, "Hold the line!", c.position, 0.0f));
        const auto rect = record->gameObject().GetComponent<Engine::RectTransform>();
        EXPECT_EQ(rect->anchorMin().x, c.anchor) << static_cast<int>(c.position);
        EXPECT_EQ(rect->anchoredPosition(), c.place);
        EXPECT_EQ(record->quote()->rectTransform().offsetMin().x, c.quoteLeft);
        EXPECT_EQ(record->quote()->text(), "Hold the line!");
        // The story data is made with a null first argument, and the name then falls back to the
        // localized ID_NPCName.
        EXPECT_EQ(record->name()->text(), localization->module->Localize("ID_NPCName"));
    }

    // A play stopped while it waits for its line's delay does not go on when the view is laid out again.
    record->Initialize(Engine::New<StoryData>(nullptr, "Later", Position::Left, 0.5f));
    record->Hide();
    record->Animate(1.0f / 60, 78);
    EXPECT_TRUE(record->isAnimating());
    record->StopAnimations();
    record->Initialize(Engine::New<StoryData>(nullptr, "Again", Position::Left, 5.0f));
    record->Hide();
    // Frames of 0.02 s make this 1.2 s, well past the first line's delay of 0.5 s. A stopped play
    // that was still waiting would have entered by now, and the second line has not been told to
    // play yet.
    Frames(60);
    EXPECT_EQ(record->dialog()->alpha(), 0) << "nothing entered";

    // A line of its own plays in, holds and leaves.
    record->Animate(1.0f / 60, 78);
    // 400 frames are 8 s, enough for the 5 s delay, the entry, a hold of 78 / 60 = 1.3 s and the
    // exit.
    Frames(400);
    EXPECT_FALSE(record->isAnimating());

    // The hold counts from the moment the line has come to rest, some 0.43 s after it starts entering.
    record->StopAnimations();
    record->Initialize(Engine::New<StoryData>(nullptr, "Now", Position::Right, 0.0f));
    record->Hide();
    record->Animate(1.0f / 60, 78);
    // At 1.6 s the line is still held, because the hold ends at about 0.43 + 1.3 = 1.73 s. Counted
    // from the start of the entry it would have ended at 1.3 s. The 30 further frames reach 2.2 s,
    // when the line has left.
    Frames(80);
    EXPECT_TRUE(record->isAnimating()) << "1.6 s in, the line still holds";
    EXPECT_EQ(record->dialog()->alpha(), 1);
    Frames(30);
    EXPECT_FALSE(record->isAnimating());
}

}  // namespace KelvoTests
