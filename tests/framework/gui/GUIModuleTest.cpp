/*
 * Drives a GUIModule through its public calls and checks the dialog stack, the current screen with
 * its widgets, the overlays and the routing of the back key. A test loads the menu scene, makes a
 * request and then runs frames until the module's state machines have finished. Dialogs and
 * screens have separate machines: a dialog request made during a transition waits for a limited
 * time, whereas a screen request is refused with a log line. Twelve frames of 0.02 s are the usual
 * wait, enough for a normal transition in this scene.
 */
#include "GuiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;

namespace {

// Reads the alpha of the dialog's first child, so the child with the CanvasGroup has to stay at
// index 0 in the scene.
float LookAlpha(const Engine::Ref<GUIDialog>& dialog) {
    return dialog->gameObject().transform().GetChild(0).gameObject().GetComponent<Engine::CanvasGroup>()->alpha();
}

// A covered dialog stops drawing through its canvas and stays active, which is why this is checked
// apart from activeSelf.
bool CanvasOn(const Engine::Ref<GUIDialog>& dialog) { return dialog->GetComponent<Engine::Canvas>()->enabled(); }

}  // namespace

TEST_F(GuiTest, ThreeDialogsDrawOnlyTheTopTwoAndClosingTheTopBringsTheFirstBack) {
    LoadMenu();
    auto a = Window<GUIDialog>("Dialog A");
    auto b = Window<GUIDialog>("Dialog B");
    auto c = Window<GUIDialog>("Tabbed");
    gui->ShowDialog(a);
    Frames(12);
    gui->ShowDialog(b);
    Frames(12);
    gui->ShowDialog(c);
    EXPECT_FALSE(gui->isDialogInIdleState());
    EXPECT_TRUE(a->isRendering()) << "the covered dialog draws until the new one is in";
    Frames(12);
    EXPECT_TRUE(gui->isDialogInIdleState());
    EXPECT_EQ((std::vector<std::string>{"Dialog A", "Dialog B", "Tabbed"}), StackNames());
    EXPECT_FALSE(a->isRendering());
    EXPECT_FALSE(CanvasOn(a));
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->isRendering());
    EXPECT_TRUE(c->isRendering());

    // Two dialogs are left after this, so A belongs to the drawn pair again and needs both its
    // canvas and its look back.
    gui->HideDialog(c);
    Frames(12);
    EXPECT_TRUE(gui->isDialogInIdleState());
    EXPECT_EQ((std::vector<std::string>{"Dialog A", "Dialog B"}), StackNames());
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_TRUE(a->isRendering());
    EXPECT_TRUE(CanvasOn(a));
    EXPECT_FLOAT_EQ(1, LookAlpha(a));
}

TEST_F(GuiTest, HidingACoveredDialogResumesItsDrawingFirstAndLeavesTheOthers) {
    LoadMenu();
    auto a = Window<GUIDialog>("Dialog A");
    auto b = Window<GUIDialog>("Dialog B");
    auto c = Window<GUIDialog>("Tabbed");
    // All three come in through one request. B and Tabbed animate, while A starts below the drawn
    // pair and has no animation to wait for.
    gui->HideAndShowDialogs({}, {a, b, c});
    EXPECT_FALSE(a->isRendering()) << "the first of three new dialogs goes straight under";
    EXPECT_FALSE(a->isBusy());
    EXPECT_TRUE(b->isBusy());
    Frames(12);
    // A hide needs something to animate, so the covered dialog draws again in the same call,
    // before it fades out. B and Tabbed are the top two both before and after.
    gui->HideDialog(a);
    EXPECT_TRUE(a->isRendering());
    EXPECT_TRUE(a->isBusy());
    Frames(12);
    EXPECT_EQ((std::vector<std::string>{"Dialog B", "Tabbed"}), StackNames());
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->isRendering());
}

TEST_F(GuiTest, DialogRequestsWaitForTheMachineButNotLongerThanTwoSecondsOfFrameTime) {
    LoadMenu();
    auto a = Window<GUIDialog>("Dialog A");
    auto b = Window<GUIDialog>("Dialog B");
    gui->ShowDialog(a);
    // Asked for while Dialog A is still coming in, so it stays off the stack until the machine is
    // idle.
    gui->ShowDialog(b);
    EXPECT_EQ((std::vector<std::string>{"Dialog A"}), StackNames());
    Frames(30);
    EXPECT_EQ((std::vector<std::string>{"Dialog A", "Dialog B"}), StackNames()) << "the waiting request acts later";

    // Nothing to do logs nothing: showing a shown dialog, hiding a hidden one.
    const size_t before = lines.size();
    gui->ShowDialog(a);
    gui->HideDialog(Window<GUIDialog>("Tabbed"));
    EXPECT_TRUE(gui->isDialogInIdleState());
    EXPECT_EQ(before, lines.size());

    // A show that never ends holds the machine; a request gives up after 2 s of scaled frame time.
    auto stuck = Window<GUIDialog>("Stuck");
    auto c = Window<GUIDialog>("Tabbed");
    gui->ShowDialog(stuck);
    gui->ShowDialog(c);
    // At half scale a frame of 0.02 s counts as 0.01 s: 199 frames come to 1.99 s, still inside
    // the limit, and two more reach 2.01 s.
    Engine::Time::SetTimeScale(0.5f);
    Frames(199);
    EXPECT_EQ(0u, CountLines("can't show dialog"));
    Frames(2);
    EXPECT_EQ(1u, CountLines("GuiModule ShowDialog - can't show dialog ProbeTabbedDialog, GUI module is not idle!"));
    // Releasing the animator frees the machine. A request that was still queued would show Tabbed
    // in the frames that follow.
    stuck->windowAnimator.As<StuckAnimator>()->busy = false;
    Frames(3);
    EXPECT_FALSE(c->gameObject().activeSelf()) << "a dropped request stays dropped";
}

TEST_F(GuiTest, HideAllDialogsOnAnEmptyStackStillRunsOneTransition) {
    LoadMenu();
    gui->HideAllDialogs();
    // The machine leaves idle even with nothing to hide, so a caller that asks right after the
    // call still has to wait for the next update.
    EXPECT_FALSE(gui->isDialogInIdleState());
    Frame();
    EXPECT_TRUE(gui->isDialogInIdleState());
}

TEST_F(GuiTest, ScreensSwapTheirWidgetsAndBusyScreenRequestsAreRefused) {
    LoadMenu();
    auto home = Window<ProbeScreen>("Home");
    auto shop = Window<OtherProbeScreen>("Shop");
    auto bar = Window<ProbeWidget>("Top Bar");
    gui->ShowScreen(home);
    EXPECT_FALSE(gui->currentScreen()) << "the screen is current once its transition ends";
    EXPECT_EQ(home, gui->arrivingScreen()) << "while it comes in, it is the arriving one";
    gui->ShowScreen(shop);
    EXPECT_EQ(1u, CountLines("GuiModule Trying to show screen 'OtherProbeScreen' when GUIModule is busy! "
                             "[ShowingScreenState]: screen null => Home"));
    Frames(12);
    EXPECT_EQ(home, gui->currentScreen());
    EXPECT_EQ(home, gui->arrivingScreen()) << "with no change under way the current screen is the arriving one";
    EXPECT_TRUE(bar->gameObject().activeSelf()) << "a look naming a widget twice shows it once";

    gui->ShowScreen(home);
    EXPECT_TRUE(gui->isScreenStateMachineInIdleState()) << "the current screen is already shown";
    gui->ShowScreen(shop);
    // Ends the screen change inside the call, with Home already inactive afterwards. The widget is
    // checked only after more frames.
    gui->FastForwardShowScreen();
    EXPECT_TRUE(gui->isScreenStateMachineInIdleState());
    EXPECT_EQ(shop, gui->currentScreen());
    EXPECT_FALSE(home->gameObject().activeSelf());
    Frames(12);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "a widget the new look does not name is hidden";

    gui->ShowScreen(nullptr);
    Frames(12);
    EXPECT_FALSE(gui->currentScreen());
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(GuiTest, BackKeyGoesToOverlayThenDialogThenScreen) {
    LoadMenu();
    auto home = Window<ProbeScreen>("Home");
    auto dialog = Window<ProbeDialog>("Dialog A");
    auto overlay = Window<ProbeOverlay>("Overlay");
    auto toast = Window<ProbeOverlay>("Toast");
    gui->ShowScreen(home);
    gui->ShowDialog(dialog);
    gui->ShowOverlay(overlay);
    // Toast comes up after Overlay and has its back key flag off in the scene, so the key has to
    // skip it to reach Overlay.
    gui->ShowOverlay(toast);
    PressBack();
    EXPECT_EQ(0, overlay->backs) << "a busy overlay passes the key on";
    EXPECT_EQ(0, dialog->backs) << "and a busy top dialog swallows it";
    Frames(12);
    PressBack();
    EXPECT_EQ(1, overlay->backs);
    EXPECT_EQ(0, toast->backs) << "an overlay outside the back key is passed by";

    gui->HideOverlay(overlay);
    gui->HideOverlay(toast);
    Frames(12);
    PressBack();
    EXPECT_EQ(1, dialog->backs);
    Frames(12);
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "a dialog's back hides it";
    PressBack();
    EXPECT_EQ(1, home->backs);
}

TEST_F(GuiTest, AnOverlayShownTwiceIsListedOnceAndHidesForGood) {
    LoadMenu();
    auto overlay = Window<ProbeOverlay>("Overlay");
    gui->ShowOverlay(overlay);
    Frames(12);
    gui->ShowOverlay(overlay);
    Frames(12);
    EXPECT_EQ(1, gui->shownOverlaysCount());
    EXPECT_FALSE(gui->isAnyOverlayHiding()) << "a shown overlay is not on its way out";
    gui->HideOverlay(overlay);
    EXPECT_TRUE(gui->isAnyOverlayHiding()) << "it fades out";
    Frames(12);
    EXPECT_EQ(0, gui->shownOverlaysCount());
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(gui->isAnyOverlayHiding()) << "a hidden overlay is gone";

    gui->InstantShowOverlay(overlay);
    EXPECT_FLOAT_EQ(1, overlay->GetComponent<Engine::CanvasGroup>()->alpha());
    // An instant show also moves the overlay to the end of its parent's children: with eight
    // children it must have index 7.
    EXPECT_EQ(overlay->transform().parent()->childCount() - 1, overlay->transform().GetSiblingIndex());
    gui->HideOverlay(overlay);
    EXPECT_TRUE(overlay->isBusy());
    // The hide is still running here. The show has to replace it rather than wait for it, and the
    // overlay must stay listed once.
    gui->ShowOverlay(overlay);
    EXPECT_TRUE(overlay->isOverlayShown()) << "a show cuts a running hide short";
    EXPECT_EQ(1, gui->shownOverlaysCount());
    EXPECT_FALSE(gui->isAnyOverlayHiding());
}

TEST_F(GuiTest, ADestroyedScreenResetsTheModuleAndADestroyedDialogLeavesTheStack) {
    LoadMenu();
    auto home = Window<ProbeScreen>("Home");
    auto a = Window<GUIDialog>("Dialog A");
    auto b = Window<GUIDialog>("Dialog B");
    gui->ShowScreen(home);
    Frames(12);
    gui->ShowDialog(a);
    Frames(12);
    gui->ShowDialog(b);
    Engine::Destroy(a->gameObject());
    // Carries out the destruction without running a frame, so Dialog B's transition is still under
    // way when the stack is counted.
    Engine::DestroyPending();
    EXPECT_EQ(2u, gui->visibleDialogs.size()) << "the removal waits for the running transition";
    Frames(12);
    EXPECT_EQ((std::vector<std::string>{"Dialog B"}), StackNames());

    gui->ShowScreen(Window<OtherProbeScreen>("Shop"));
    // Home is still the current screen while Shop comes in, so its loss resets both machines and
    // clears the current screen at once.
    Engine::Destroy(home->gameObject());
    Engine::DestroyPending();
    EXPECT_TRUE(gui->isScreenStateMachineInIdleState());
    EXPECT_TRUE(gui->isDialogInIdleState());
    EXPECT_FALSE(gui->currentScreen());
    EXPECT_EQ(1u, CountLines("GuiModule Resetting GUIModule"));
    // Nothing is asserted after these frames; they make the module run on after a reset that cut
    // Shop's transition off.
    Frames(12);
}

TEST_F(GuiTest, InstantHideSortsTheRestWithoutAnimation) {
    LoadMenu();
    auto a = Window<GUIDialog>("Dialog A");
    auto b = Window<GUIDialog>("Dialog B");
    auto c = Window<GUIDialog>("Tabbed");
    gui->HideAndShowDialogs({}, {a, b, c});
    Frames(12);
    // No frames follow, so A's return to drawing at full alpha has to happen inside this call.
    gui->InstantHideDialogs({c});
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_TRUE(a->isRendering());
    EXPECT_FLOAT_EQ(1, LookAlpha(a));
    EXPECT_EQ((std::vector<std::string>{"Dialog A", "Dialog B"}), StackNames());
}

}  // namespace FrameworkTests
