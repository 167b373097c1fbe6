/*
 * Checks which touches the reload bar takes for itself, how it tracks a finger, and how a stun
 * dims it. The fixture builds the bar over the reload game of ReloadTest, whose `bar` value the
 * tests set to place the marker. Touch returns whether the bar took the tap.
 */
#include <gtest/gtest.h>

#include "../weapons/ReloadFixture.h"
#include "engine/input/Touch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/hud/reloading/ReloadingMinigameGui.h"
#include "game/mission/hud/reloading/ReloadingZoneGui.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

namespace MissionTests {

/// The reload bar over the shared reload.
class ReloadingMinigameGuiTest : public ReloadTest {
protected:
    void SetUp() override {
        ReloadTest::SetUp();
        auto root = Make("Reload");
        root->AddComponent<Engine::RectTransform>();
        group = root->AddComponent<Engine::CanvasGroup>();
        gui = root->AddComponent<ReloadingMinigameGui>();
        gui->Construct({}, game, {}, {});
        zone = Make("Zone")->AddComponent<Engine::Image>();
        // The zone image and the canvas group are put in place before FirstInitialize, so that the
        // bar finds them from its first step on.
        Set(*gui, "m_FastReloadZone", zone);
        Set(*gui, "m_ObjectCanvasGroup", group);
        gui->FirstInitialize();
        gui->Initialize();
    }
    bool Touch(Engine::TouchPhase phase, int id) { return gui->ProcessClick(phase, {0, 0}, id, false); }

    Ref<ReloadingMinigameGui> gui;
    Ref<Engine::CanvasGroup> group;
    Ref<Engine::Image> zone;
};

TEST_F(ReloadingMinigameGuiTest, ATapIsTakenOnlyWhenFreeAndItsFingerIsTrackedWhileSeen) {
    EXPECT_FALSE(Touch(Engine::TouchPhase::Began, 1)) << "before any reload a tap goes on to aim, and logs nothing";
    StartReload();
    EXPECT_TRUE(gui->active());
    ASSERT_EQ(gui->zones().size(), 1u);
    EXPECT_TRUE(gui->zones()[0]->shown());

    // A duration of 0 applies the dimming at once, so no frames are needed before alpha is read.
    gui->SetStunned(true, 0);
    EXPECT_FALSE(Touch(Engine::TouchPhase::Began, 1)) << "stunned, the bar takes no tap";
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    gui->SetStunned(false, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    bar = 0.05f;  // the bar's safe start: a tap there is held without judging it
    EXPECT_TRUE(Touch(Engine::TouchPhase::Began, 1));
    EXPECT_TRUE(gui->inTap());
    EXPECT_FALSE(Touch(Engine::TouchPhase::Began, 2)) << "a second finger is ignored";
    EXPECT_FALSE(Touch(Engine::TouchPhase::Moved, 1)) << "a tracked finger's later phases are never taken";
    // The finger was seen since the last such call, so the first call keeps it; the second comes
    // with no phase in between and drops it.
    gui->AllClickProcessed();
    EXPECT_TRUE(gui->inTap());
    gui->AllClickProcessed();
    EXPECT_FALSE(gui->inTap()) << "a frame without the finger ends the tracking";
}

TEST_F(ReloadingMinigameGuiTest, AStunFadeSurvivesTheEndOfTheReload) {
    StartReload();
    gui->SetStunned(true, 0.5f);
    Frames(3);
    // A full bar ends the reload at the next update, while the half-second fade is still under
    // way.
    bar = 1;
    game->DoUpdate();
    EXPECT_FALSE(gui->active()) << "the reload ended and the bar hid";
    Frames(40);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "the dimming still reached its end";
    gui->SetStunned(false, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

}  // namespace MissionTests
