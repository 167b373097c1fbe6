/*
 * Tests the menu header's level text, experience bar and VIP mark. The fixture builds the header
 * on an inactive object, fills its fields with plain UI parts and then enables it, so no prefab is
 * needed. Tests add experience to the live player data, and the header answers by moving its bar
 * over the following frames. The level and experience it shows therefore trail the data until the
 * bar has caught up.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/scenes/Scene.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/header/HeaderWidget.h"
#include "game/menu/profile/accounts/AccountsDialog.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace MenuTests {

using namespace Kelvo;

class HeaderWidgetTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        UseGameContent();
        details->Construct({}, {}, configurations, {}, {});
        vip->Construct({}, configurations, {});
        // The base class's Construct is called by its qualified name, and it has to come before
        // InitAsync, which must finish without a frame being run.
        badges->GameManager::Construct(SleepingScene(), aggregator);
        ASSERT_TRUE(badges->InitAsync().IsDone());

        auto object = Engine::GameObject::Create("Header");
        object->SetActive(false);
        header = object->AddComponent<HeaderWidget>();
        header->GUIWindow::Construct({}, aggregator, {});
        header->Construct(details, badges, vip);
        level = Engine::GameObject::Create("Level", &object->transform())->AddComponent<Engine::Text>();
        slider = Engine::GameObject::Create("Bar", &object->transform())->AddComponent<Engine::Slider>();
        vipBackground = Engine::GameObject::Create("Vip", &object->transform())->AddComponent<Engine::Image>();
        // Fields are set by name, so these strings have to match the header's field names, and
        // they are set before enabling so that the first refresh has targets.
        SetField<HeaderWidget>(*header, "m_PlayerLevelText", level);
        SetField<HeaderWidget>(*header, "m_LevelSlider", slider);
        SetField<HeaderWidget>(*header, "m_VipBackground", vipBackground);
        object->SetActive(true);
    }
    void TearDown() override {
        // The badges were constructed with the base fixture's aggregator, so they are disposed
        // before that fixture goes.
        badges->Dispose();
        ChromeTest::TearDown();
    }
    // Returns the manager's live data, not a copy, so experience added through it reaches the
    // header.
    PlayerDetailData& player() { return *details->data(); }

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations =
        Engine::New<Tarnwick::Core::ConfigurationsModule>();
    Engine::Ref<PlayerDetailManager> details = Engine::New<PlayerDetailManager>();
    Engine::Ref<VipManager> vip = Engine::New<VipManager>();
    Engine::Ref<GuiNotificationManager> badges =
        Engine::GameObject::Create("Badges")->AddComponent<GuiNotificationManager>();
    Engine::Ref<HeaderWidget> header;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> vipBackground;
};

TEST_F(HeaderWidgetTest, VipLevelZeroShowsTheInactiveMark) {
    EXPECT_EQ(vipBackground->sprite(), VipBadge::kMenu.inactive);
    EXPECT_EQ(level->text(), "1");
}

TEST_F(HeaderWidgetTest, ExperienceWithinALevelMovesTheBarOnceInASecond) {
    const int64_t full = player().maxExperience();
    // A very small maximum would make half of it too coarse a fraction for the bounds below.
    ASSERT_GT(full, 4);
    player().AddXp(full / 2);
    // 25 frames are half a second, so the bar should be partly on its way to about one half.
    RunFrames(25);
    EXPECT_GT(slider->value(), 0.1f);
    EXPECT_LT(slider->value(), 0.45f);
    RunFrames(30);
    // The halving is whole-number division, as in AddXp above, so an odd maximum still matches:
    // with 25 the target would be 12/25, or 0.48.
    EXPECT_NEAR(slider->value(), static_cast<float>(full / 2) / static_cast<float>(full), 1e-3f);
    EXPECT_EQ(header->shownLevel(), 1);
}

TEST_F(HeaderWidgetTest, ALevelGainedFillsTheBarThenEmptiesItAndFillsItToTheNewExperience) {
    const int64_t full = player().maxExperience();
    // One point more than the level holds leaves level 2 with an experience of 1.
    player().AddXp(full + 1);
    EXPECT_EQ(level->text(), "2") << "the level-up event rewrites the level at once";
    // After 0.9 seconds the first leg, filling the old level, is nearly done. The 60 frames below
    // bring the total to 2.1 seconds, enough for the second leg from empty to the new experience.
    RunFrames(45);
    EXPECT_EQ(header->shownLevel(), 1) << "the bar still fills the old level";
    EXPECT_GT(slider->value(), 0.8f);
    RunFrames(60);
    EXPECT_EQ(header->shownLevel(), 2);
    EXPECT_EQ(header->shownExperience(), 1);
    EXPECT_LT(slider->value(), 0.05f);
}

}  // namespace MenuTests
