/*
 * Checks that the VIP dialog's badge follows the player's level, both when the dialog opens and
 * while it stays open. The dialog is built by hand on an inactive object, given its services and
 * its two badge parts, and only then switched on, which draws level 0. Points added to the VIP
 * data afterwards must reach the badge without reopening it.
 */
#include "game/menu/shop/vip/VipInfoDialog.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"

namespace MenuTests {

using namespace Kelvo;

TEST_F(ChromeTest, TheVipBonusesBadgeIsGreyAtLevelZeroAndLightsWithTheFirstLevel) {
    UseGameContent();
    auto configurations = Engine::New<Tarnwick::Core::ConfigurationsModule>();
    auto vip = Engine::New<VipManager>();
    vip->Construct({}, configurations, {});

    auto object = Engine::GameObject::Create("VipInfoDialog");
    object->SetActive(false);
    auto dialog = object->AddComponent<VipInfoDialog>();
    // The base class is named because the dialog's own Construct hides the one of GUIWindow; both
    // have to run.
    dialog->GUIWindow::Construct({}, aggregator, {});
    dialog->Construct(vip, {}, {}, {});
    auto crown = Engine::GameObject::Create("Crown", &object->transform())->AddComponent<Engine::Image>();
    auto level = Engine::GameObject::Create("Level", &object->transform())->AddComponent<Engine::Text>();
    SetField<VipInfoDialog>(*dialog, "m_LevelBackground", crown);
    SetField<VipInfoDialog>(*dialog, "m_LevelText", level);
    // Switched on last, since the dialog draws its badge at this point and needs the crown and the
    // text in place.
    object->SetActive(true);
    EXPECT_EQ(crown->sprite(), VipBadge::kMenu.inactive);
    EXPECT_EQ(level->text(), "0");

    // A level reached while the dialog is open lights its badge at once.
    vip->data()->AddPoints(vip->data()->currentMaxPoints());
    // Adding the current level's full points makes exactly one level, from 0 to 1; the badge
    // checks below mean nothing otherwise.
    ASSERT_EQ(vip->data()->displayLevelNumber(), 1);
    EXPECT_EQ(crown->sprite(), VipBadge::kMenu.active);
    EXPECT_EQ(level->text(), "1");
    object->SetActive(false);
}

}  // namespace MenuTests
