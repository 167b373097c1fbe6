/*
 * Checks the animators of the gui/Animators prefab directly, with no GUI module around them. A
 * test picks a child by name, starts a show or hide, advances frames and compares the busy flag,
 * the alpha of the CanvasGroup on the same object and the object's active flag. The expected
 * numbers rest on two step rules: a fade takes its first step inside the call that starts it,
 * while a clip moves with the frames that follow. The time scale is shared engine state, so SetUp
 * and TearDown both put it back to 1.
 */
#include "GuiFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/gui/animators/GUIAnimatorClipBase.h"
#include "framework/gui/animators/GUIAnimatorFadeBase.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;

class GuiAnimatorTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Time::SetTimeScale(1);
        root = Engine::Instantiate(*Engine::SceneFile::Prefab("gui/Animators"));
        RunFrames(1);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        FrameworkTest::TearDown();
    }
    // The default type finds an animator through its base class; a test that needs the fade value
    // itself asks for GUIAnimatorFadeBase. The name must exist in the prefab, since the result of
    // Find is used directly.
    template <class T = GUIAnimator>
    Engine::Ref<T> Animator(const std::string& name) const {
        return root->transform().Find(name)->gameObject().GetComponent<T>();
    }
    Engine::Ref<Engine::CanvasGroup> Group(const std::string& name) const {
        return root->transform().Find(name)->gameObject().GetComponent<Engine::CanvasGroup>();
    }

    Engine::Ref<Engine::GameObject> root;
};

TEST_F(GuiAnimatorTest, AFadeReachesFullAlphaOnItsEighthStepAndIsIdleOnItsNinth) {
    auto fade = Animator("Fade");
    auto group = Group("Fade");
    fade->AnimateShow();
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_FALSE(group->interactable());
    // Starts at 1 because AnimateShow already took a step. One step is 0.02 / 0.15 = 2/15, so
    // seven give 14/15 and the eighth passes 1.
    int steps = 1;
    while (group->alpha() < 1 && steps < 20) RunFrames(1), ++steps;
    EXPECT_EQ(8, steps);
    EXPECT_TRUE(fade->isBusy());
    RunFrames(1);
    EXPECT_FALSE(fade->isBusy());
    EXPECT_TRUE(group->interactable());

    fade->AnimateShow();
    EXPECT_FALSE(fade->isBusy()) << "a shown fade finishes inside the call";
}

TEST_F(GuiAnimatorTest, AHideThatInterruptsAShowGoesOnFromTheRaisedAlpha) {
    auto fade = Animator<GUIAnimatorFadeBase>("Fade");
    auto group = Group("Fade");
    fade->AnimateShow();
    RunFrames(2);  // three steps of 2/15
    const float raised = fade->fade();
    EXPECT_NEAR(0.4f, raised, 1e-5f);
    // The call itself takes 0.4 down to about 0.267 and the next two frames bring it to 0. The
    // busy flag falls one frame later, as with a show.
    fade->AnimateHide();
    EXPECT_LT(group->alpha(), raised);
    RunFrames(2);
    EXPECT_NEAR(0, group->alpha(), 1e-5f) << "0.06 s of hiding at 0.15 s a full fade";
    EXPECT_TRUE(fade->isBusy());
    RunFrames(1);
    EXPECT_FALSE(fade->isBusy());
    EXPECT_FALSE(fade->gameObject().activeSelf());

    fade->AnimateHide();
    EXPECT_FALSE(fade->isBusy()) << "a hide of an inactive window ends at once";
}

TEST_F(GuiAnimatorTest, AHideCatchesUpWithAnAlphaLoweredFromOutsideAndAStillClockDoesNotHangIt) {
    auto fade = Animator("Fade");
    auto group = Group("Fade");
    fade->InstantEndState(true);
    group->SetAlpha(0.25f);
    fade->AnimateHide();
    // The fade's own value is still 1 here, so it runs through 0.867, 0.733, 0.6, 0.467 and 0.333
    // before 0.2.
    EXPECT_EQ(5u, CountLines("AnimatorFade new fade")) << "one line for each value above 0.25";
    EXPECT_NEAR(0.2f, group->alpha(), 1e-5f) << "the first value at or below it, in the same frame";

    fade->InstantEndState(true);
    group->SetAlpha(0.2f);
    // A frame of zero length comes first, so the hide starts with no time to subtract. Catching up
    // from 1 to 0.2 then has to wait for later frames instead of looping inside the call.
    RunFrames(1, 0.f);
    fade->AnimateHide();
    RunFrames(3, 0.f);
    EXPECT_TRUE(fade->isBusy());
    RunFrames(10);
    EXPECT_FALSE(fade->isBusy());
    EXPECT_FLOAT_EQ(0, group->alpha());
}

TEST_F(GuiAnimatorTest, AFadeTimeOfZeroReachesTheEndInOneStep) {
    auto quick = Animator("Quick");
    quick->AnimateShow();
    EXPECT_FLOAT_EQ(1, Group("Quick")->alpha());
    RunFrames(1);
    EXPECT_FALSE(quick->isBusy());
    quick->AnimateHide();
    EXPECT_FLOAT_EQ(0, Group("Quick")->alpha());
    RunFrames(1);
    EXPECT_FALSE(quick->isBusy());
    EXPECT_FALSE(quick->gameObject().activeSelf());
}

TEST_F(GuiAnimatorTest, DeactivationInMidAnimationLeavesNoBusyFlag) {
    for (const char* name : {"Fade", "Clip", "None"}) {
        auto animator = Animator(name);
        animator->AnimateShow();
        ASSERT_TRUE(animator->isBusy()) << name;
        animator->gameObject().SetActive(false);
        // No frame runs in between, so the flag must fall inside SetActive itself. A flag left up
        // would hold a state machine that waits for this animator.
        EXPECT_FALSE(animator->isBusy()) << name;
        animator->gameObject().SetActive(true);
        animator->AnimateHide();
        animator->gameObject().SetActive(false);
        EXPECT_FALSE(animator->isBusy()) << name;
    }
}

TEST_F(GuiAnimatorTest, ALookFadeWithoutItsObjectFlagNeverSwitchesTheObject) {
    auto look = Animator("Look");
    look->InstantEndState(false);
    EXPECT_TRUE(look->gameObject().activeSelf());
    look->AnimateShow();
    RunFrames(10);
    EXPECT_FLOAT_EQ(1, Group("Look")->alpha());
    look->AnimateHide();
    RunFrames(10);
    EXPECT_TRUE(look->gameObject().activeSelf());
    EXPECT_FALSE(look->isBusy());

    auto fade = Animator("Fade");
    // The object is still inactive from the prefab: ending a show sets the alpha, while activation
    // belongs to AnimateShow.
    fade->EndShowAnimation();
    EXPECT_FLOAT_EQ(1, Group("Fade")->alpha());
    EXPECT_FALSE(fade->gameObject().activeSelf()) << "ending a show never activates";
}

TEST_F(GuiAnimatorTest, ClipPlayersStepInRealTimeWhileTheClockStands) {
    auto clip = Animator("Clip");
    auto group = Group("Clip");
    Engine::Time::SetTimeScale(0);
    clip->AnimateShow();
    RunFrames(5);
    EXPECT_NEAR(0.5f, group->alpha(), 1e-4f) << "0.1 s of the 0.2 s clip, in unscaled time";
    RunFrames(6);
    EXPECT_FALSE(clip->isBusy());
    EXPECT_FLOAT_EQ(1, group->alpha());

    // The clock stops in mid-clip: the real-time routine takes over from where the clip was.
    Engine::Time::SetTimeScale(1);
    clip->AnimateHide();
    RunFrames(4);
    Engine::Time::SetTimeScale(0);
    RunFrames(1);
    // The strict bounds below rule out that the change of clock made the clip jump to either end.
    const float stoppedAt = group->alpha();
    EXPECT_GT(stoppedAt, 0.f);
    EXPECT_LT(stoppedAt, 1.f);
    RunFrames(10);
    EXPECT_FALSE(clip->isBusy());
    EXPECT_FALSE(clip->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(0, group->alpha());

    auto forced = Animator("Forced");
    forced->AnimateShow();
    RunFrames(5);
    EXPECT_NEAR(0.5f, Group("Forced")->alpha(), 1e-4f) << "forced into real time at any time scale";
    forced->InstantEndState(false);
    EXPECT_FALSE(forced->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(0, Group("Forced")->alpha()) << "the end of the hide clip is sampled";
}

}  // namespace FrameworkTests
