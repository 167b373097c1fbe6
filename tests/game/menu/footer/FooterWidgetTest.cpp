/*
 * Tests the whole footer from its real prefab, with its five buttons, a GUI module and a badge
 * manager wired by hand. SecondMissionWon decides which buttons are open, and a press either moves
 * past the lock or is reported in the captured log lines. The tests then read the locks and the
 * selected button, which stays on Play as long as no screen can be opened.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/footer/FooterButton.h"
#include "game/menu/footer/FooterWidget.h"
#include "game/modes/campaign/CampaignManager.h"

namespace MenuTests {

using namespace Kelvo;

/// Mission 2 won, no other mission known.
class SecondMissionWon : public CampaignManager {
public:
    // Missions other than 2 come back as an empty reference, not as a lost mission, so rows that
    // wait on them stay locked.
    Engine::Ref<CampaignMission> GetCampaign(int32_t id) const override {
        return id == 2 ? Engine::New<CampaignMission>(id, true) : Engine::Ref<CampaignMission>();
    }
};

class FooterWidgetTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        UseGameContent();
        auto holder = Engine::GameObject::Create("Modules");
        core = holder->AddComponent<Tarnwick::Core::Core>();
        auto modules = holder->AddComponent<Tarnwick::Core::ModuleManager>();
        gui = holder->AddComponent<Tarnwick::Core::GUIModule>();
        // The module is given its core before Init, and both precede the footer's construction,
        // which takes the module.
        gui->Construct(core);
        gui->Init(*modules);
        badges->GameManager::Construct(SleepingScene(), aggregator);
        ASSERT_TRUE(badges->InitAsync().IsDone());

        auto prefab = Engine::SceneFile::Prefab("prefabs/menu/footer/footer");
        ASSERT_TRUE(prefab) << (lines.empty() ? "" : lines.back());
        root = Engine::Instantiate(*prefab);
        footer = root->GetComponent<FooterWidget>();
        // The qualified call hands the window base class its own dependencies; the footer's
        // Construct below takes a different set.
        footer->GUIWindow::Construct(gui, aggregator, {});
        footer->Construct(badges, {});
        for (const auto& button : footer->buttons())
            button->Construct(campaign, Engine::New<Tarnwick::Core::ConfigurationsModule>(), {}, aggregator);
        // Activation comes last, so whatever enabling triggers finds the window, the badges and
        // each button already constructed.
        root->SetActive(true);
    }
    // This runs even when an assertion stops SetUp. Both objects exist by then, because the
    // assertions come after their creation. The badges hold the fixture's aggregator and so are
    // disposed before the base tear-down.
    void TearDown() override {
        badges->Dispose();
        gui->Dispose();
        ChromeTest::TearDown();
    }
    // The index is not range-checked, so callers pass the widget's own index constants.
    bool Locked(int index) const { return footer->buttons()[static_cast<size_t>(index)]->locked(); }

    Engine::Ref<Tarnwick::Core::Core> core;
    Engine::Ref<Tarnwick::Core::GUIModule> gui;
    Engine::Ref<GuiNotificationManager> badges =
        Engine::GameObject::Create("Badges")->AddComponent<GuiNotificationManager>();
    Engine::Ref<SecondMissionWon> campaign = Engine::New<SecondMissionWon>();
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<FooterWidget> footer;
};

TEST_F(FooterWidgetTest, ButtonsFollowTheLockTableAndPlayIsSelectedWithoutAScreen) {
    ASSERT_EQ(footer->buttons().size(), 5u);
    for (int index : {FooterWidget::kTasksIndex, FooterWidget::kShopIndex})
        EXPECT_FALSE(Locked(index)) << index << ": mission 2 is won";
    for (int index : {FooterWidget::kHeroesIndex, FooterWidget::kAllianceIndex}) EXPECT_TRUE(Locked(index)) << index;
    EXPECT_EQ(footer->selectedButton(), FooterWidget::kPlayIndex);
}

TEST_F(FooterWidgetTest, ALockedPressNamesItsMissionAndAMissingScreenChangesNothing) {
    footer->Press(FooterWidget::kHeroesIndex);
    EXPECT_EQ(CountLines("locked until campaign mission 1"), 1u);
    // Tasks is open because mission 2 is won, so this press gets past the lock and stops at the
    // missing screen. The selection must not move to a tab that has nothing to show.
    footer->Press(FooterWidget::kTasksIndex);
    EXPECT_EQ(CountLines("Kelvo::TasksScreen is not available yet"), 1u);
    EXPECT_EQ(footer->selectedButton(), FooterWidget::kPlayIndex);
}

TEST_F(FooterWidgetTest, ATutorialLockIsUndoneByTheUnlockAnimation) {
    // Mission 2 leaves Tasks open, so the tutorial lock is the one thing holding it here.
    footer->TutorialLockButton(FooterWidget::kTasksIndex);
    EXPECT_TRUE(Locked(FooterWidget::kTasksIndex));
    auto unlock = footer->AnimateButtonUnlockAsync(FooterWidget::kTasksIndex);
    // The frames drive the animation, and the kept task lets the test see that it completed, not
    // merely that the lock went away.
    RunFrames(60);
    EXPECT_TRUE(unlock.IsDone());
    EXPECT_FALSE(Locked(FooterWidget::kTasksIndex));
}

}  // namespace MenuTests
