/*
 * Checks when OutOfVipLevelGuiManager opens the out-of dialog itself and when it leaves the matter
 * to its caller, which depends on whether a higher VIP level would still raise the allowance.
 */
#include <gtest/gtest.h>

#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/MenuDialogFixture.h"
#include "game/menu/dialogs/OutOfDialog.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/model/data/core/VipData.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"

namespace KelvoTests {

using namespace Kelvo;

TEST_F(MenuDialogTest, AnAllowanceNoVipLevelRaisesOpensTheOutOfDialogAndOneALevelRaisesLeavesItToItsCaller) {
    // The VIP tables come from the game's content.
    const auto built = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    // Replaces the fixture's asset roots, which name only the build's content, with the game's
    // content first and the build's after it.
    Engine::Assets::Initialize({{FixtureRoot().parent_path().parent_path() / "content", built}, {}, {}});
    auto configurations = Engine::New<Tarnwick::Core::ConfigurationsModule>();
    auto vip = Engine::New<VipManager>();
    vip->Construct({}, configurations, {});
    // A default record starts the player with no points added, so later levels can still raise the
    // allowance.
    vip->data()->Load(Engine::New<VipDataRaw>());
    auto manager = Engine::GameObject::Create("OutOfVip")->AddComponent<OutOfVipLevelGuiManager>();
    const auto dialog = Window<OutOfDialog>("OutOf");
    ASSERT_TRUE(dialog);
    manager->Construct(dialogCache, gui, vip,
                       {Engine::GameObject::Find("Menu")->GetComponent<Tarnwick::Core::GUIMenu>()});
    const Engine::TypeInfo& resets = Engine::TypeOf<VipGuiBonusHardMissionReset>();
    ASSERT_GT(vip->data()->NextLevelIncrease(resets), 0);
    // False tells the caller that no dialog was opened, yet the kind is already stored in the
    // cache for whatever the caller shows next.
    EXPECT_FALSE(manager->ShowOutOf(resets, VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER));
    EXPECT_EQ(dialogCache->vipBonusType(), VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER);
    Settle();
    EXPECT_FALSE(Shown("OutOf"));
    // Enough points to pass the last level that raises this allowance; NextLevelIncrease then
    // answers -1 instead of a positive number.
    vip->data()->AddPoints(1000000000);
    ASSERT_EQ(vip->data()->NextLevelIncrease(resets), -1);
    EXPECT_TRUE(manager->ShowOutOf(resets, VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER));
    Settle();
    EXPECT_TRUE(Shown("OutOf"));
}

}  // namespace KelvoTests
