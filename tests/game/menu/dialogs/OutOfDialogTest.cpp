/*
 * Checks the table by which OutOfDialog turns a kind of used-up allowance into the ids of its
 * title and description.
 */
#include <gtest/gtest.h>

#include "game/menu/dialogs/OutOfDialog.h"
#include "game/model/vip/VipGuiBonus.h"

namespace MenuTests {

using namespace Kelvo;

// The four reset kinds share one title and differ only in their description, so both have to be
// compared. The last three kinds get the general pair; one that is given texts of its own must
// move out of that group.
TEST(OutOfDialogTexts, EachAllowanceHasItsTextsAndOthersTheGeneralOnes) {
    const struct {
        int kind;
        std::string title, description;
    } cases[] = {{VipGuiBonus::STORE_RESTOCK_NUMBER, "ID_OutOfRestocks", "ID_CannotRestockStore"},
                 {VipGuiBonus::CAMPAIGN_HARD_RESETS_NUMBER, "ID_OutOfResets", "ID_CannotResetHardCampaign"},
                 {VipGuiBonus::RAID_RESETS_NUMBER, "ID_OutOfResets", "ID_CannotResetRaids"},
                 {VipGuiBonus::DARK_ZONE_RESETS_NUMBER, "ID_OutOfResets", "ID_CannotResetDarkZone"},
                 {VipGuiBonus::DAILY_MOTIVATIONS_NUMBER, "ID_OutOfMotivations", "ID_CannotMotivateHeroes"},
                 {VipGuiBonus::DAILY_SKILLS_REFILL_NUMBER, "ID_OutOfRefills", "ID_CannotRefillSkillPoints"},
                 {VipGuiBonus::DAILY_OPS_RESET_NUMBER, "ID_OutOfResets", "ID_CannotResetDailyOps"},
                 // Kinds the dialog is opened with but has no texts of its own for.
                 {VipGuiBonus::UNLIMITED_ENERGY_RESET_NUMBER, "ID_OutOfDailyLimit", "ID_CannotDoMoreToday"},
                 {VipGuiBonus::CAMPAIGN_NORMAL_QUICK_NUMBER, "ID_OutOfDailyLimit", "ID_CannotDoMoreToday"},
                 {VipGuiBonus::DAILY_SPINS_NUMBER, "ID_OutOfDailyLimit", "ID_CannotDoMoreToday"}};
    for (const auto& c : cases) {
        const auto texts = OutOfDialog::TextsOf(c.kind);
        // The kind is printed on a failure, since several rows expect the same title and the text
        // alone would not tell them apart.
        EXPECT_EQ(texts.title, c.title) << c.kind;
        EXPECT_EQ(texts.description, c.description) << c.kind;
    }
}

}  // namespace MenuTests
