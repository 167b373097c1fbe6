#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/campaign/records/RewardCardGui.h"

#include "game/menu/shop/crates/CrateOpenButton.h"
#include "game/menu/shop/crates/CrateRecord.h"
#include "game/menu/shop/crates/RewardCardWithPossibilityGui.h"
#include "game/menu/shop/crates/RewardSetRecordGui.h"

namespace Kelvo {
namespace {

TEST(CratePricesTest, AButtonShowsTheSalePriceRoundedUpInSinglePrecision) {
    struct Case {
        int32_t price;
        float modifier;
        int32_t shown;
    };
    // 150 x 0.8f is 120 in single precision, 120.000002 in double.
    for (const Case& c : {Case{150, 0.8f, 120}, Case{25, 0.5f, 13}, Case{1350, 1.f, 1350}, Case{10, 0.75f, 8}})
        EXPECT_EQ(CrateOpenButton::ShownPrice(c.price, c.modifier), c.shown) << c.price << " " << c.modifier;
}

TEST(CratePricesTest, ChancesAndRowsGuardTheirDivisors) {
    EXPECT_FLOAT_EQ(RewardCardWithPossibilityGui::Possibility(12, 40), 0.3f);
    EXPECT_LT(RewardCardWithPossibilityGui::Possibility(12, 0), 0);
    EXPECT_EQ(RewardSetRecordGui::Rows(4, 900), 1);
    EXPECT_EQ(RewardSetRecordGui::Rows(5, 900), 2);
    EXPECT_EQ(RewardSetRecordGui::Rows(3, 10), 3);  // no room for a card: still one a row
    EXPECT_EQ(RewardSetRecordGui::Rows(0, 900), 0);
}

TEST(CratePricesTest, ACrateCountdownChangesInTheUnitItShows) {
    struct Case {
        int64_t seconds;
        int64_t units;
    };
    // Seconds up to an hour, minutes up to a day, hours beyond; a time past its end counts as none.
    for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{59, 59}, Case{3600, 3600}, Case{3601, 60}, Case{3659, 60},
                          Case{86400, 1440}, Case{86401, 24}, Case{90000, 25}})
        EXPECT_EQ(CrateRecord::DisplayUnits(c.seconds), c.units) << c.seconds;
}

}  // namespace
}  // namespace Kelvo
