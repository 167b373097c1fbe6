/*
 * Checks the line that tells a player how much of a reward's kind they already own. For experience
 * and VIP points it shows progress within the current level, read from the player and VIP
 * managers, and for the alliance kinds it stays empty. The limits come from the game's own tables,
 * so the test asks the data objects for them instead of fixing numbers that a balance change would
 * break.
 */
#include "../ChromeFixture.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/rewards/UseSpecialDialog.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/vip/VipManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace MenuTests {

using namespace Kelvo;

/// The special reward dialog's owned line over the game's level and VIP tables.
class UseSpecialDialogTest : public ChromeTest {
protected:
    // The game content is selected before the two managers are constructed on the configurations,
    // and the dialog receives both managers last.
    void SetUp() override {
        ChromeTest::SetUp();
        UseGameContent();
        details->Construct({}, {}, configurations, {}, {});
        vip->Construct({}, configurations, {});
        auto object = Engine::GameObject::Create("UseSpecial");
        object->SetActive(false);
        dialog = object->AddComponent<UseSpecialDialog>();
        dialog->GUIWindow::Construct(Engine::New<Tarnwick::Core::GUIModule>(), aggregator,
                                     {Engine::New<Tarnwick::Core::LocalizationModule>()});
        dialog->Construct({}, Engine::New<DialogCache>(), wallet, {}, {}, {}, {details}, {vip});
    }
    /// A reward of a kind, as the owned line reads it: by its type alone.
    struct Reward : GameReward {
        // The amount of 1 is a filler, as the line depends on the type and not on the size of the
        // reward.
        explicit Reward(RewardType type) : GameReward(RewardSetRolls::Record(type, 1)) {}
        void Apply() override {}
    };
    static Reward Of(RewardType type) { return Reward(type); }

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations =
        Engine::New<Tarnwick::Core::ConfigurationsModule>();
    Engine::Ref<PlayerDetailManager> details = Engine::New<PlayerDetailManager>();
    Engine::Ref<VipManager> vip = Engine::New<VipManager>();
    Engine::Ref<UseSpecialDialog> dialog;
};

TEST_F(UseSpecialDialogTest, ExperienceAndVipPointsShowTheirLevelsProgressAndAllianceKindsShowNothing) {
    PlayerDetailData& player = *details->data();
    // Adds to the same data object the dialog reads through its manager, so the new value shows
    // without a refresh.
    player.AddXp(7);
    EXPECT_EQ(dialog->OwnedLine(Of(RewardType::PlayerExperience)), "7 / " + std::to_string(player.maxExperience()));
    VipData& points = *vip->data();
    points.AddPoints(3);
    ASSERT_FALSE(points.isMaxLevel());
    EXPECT_EQ(dialog->OwnedLine(Of(RewardType::VipPoint)), "3 / " + std::to_string(points.currentMaxPoints()));
    // Far more points than the levels need, which lifts the player to the top level, where no next
    // limit exists and a fixed text replaces the fraction.
    points.AddPoints(100000000);
    ASSERT_TRUE(points.isMaxLevel());
    EXPECT_EQ(dialog->OwnedLine(Of(RewardType::VipPoint)), "ID_Max");
    EXPECT_EQ(dialog->OwnedLine(Of(RewardType::AllianceExperience)), "");
    EXPECT_EQ(dialog->OwnedLine(Of(RewardType::AllianceTasksPoints)), "");
}

}  // namespace MenuTests
