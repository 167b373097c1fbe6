/*
 * Checks the arithmetic and the texts behind the item dialogs: row layout, price rounding, the
 * grade bar, value formats and button heights. Apart from the grade bar, the tests call static
 * functions with plain numbers and need no objects. The grade bar test starts with one segment and
 * one separator, lets Lay extend both lists, and then lays the same lists again for a shorter
 * grade.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/heroes/items/GradeBarLayout.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/heroes/items/ItemProgressGuiPart.h"
#include "game/menu/heroes/items/ItemUpgradeDialog.h"
#include "game/menu/heroes/items/ItemUpgradeStatGUIRecord.h"

namespace MenuTests {

using namespace Kelvo;
using Engine::Ref;

// In these cases gridY is 556 plus half the gap, and the hint's height is 543 less the count times
// height plus gap: for three rows 543 - 3 x 123 = 174. Four and six rows fill the 543 exactly, as
// 4 x 93 + 3 x 57 and 6 x 63 + 5 x 33, so the hint's height comes out as minus the gap and is not
// clamped to zero.
TEST(ItemDialogsTest, StatisticsShareTheDialogsHeightByTheirCount) {
    const struct {
        int count;
        float height, gap, gridY, hint;
    } cases[] = {
        {1, 93, 0, 556, 450},     {2, 93, 30, 571, 297},    {3, 93, 30, 571, 174},
        {4, 93, 57, 584.5f, -57}, {6, 63, 33, 572.5f, -33},
    };
    for (const auto& c : cases) {
        const auto layout = ItemDetailDialog::LayoutStats(c.count);
        EXPECT_FLOAT_EQ(layout.height, c.height) << c.count;
        EXPECT_FLOAT_EQ(layout.gap, c.gap) << c.count;
        EXPECT_FLOAT_EQ(layout.gridY, c.gridY) << c.count;
        EXPECT_FLOAT_EQ(layout.hintHeight, c.hint) << c.count;
    }
}

// 1234 x 0.8 = 987.2 becomes 988, and 3 x 0.5 = 1.5 becomes 2; a full share changes nothing.
TEST(ItemDialogsTest, TheShownAndChargedPriceIsTheSalesShareRoundedUp) {
    EXPECT_EQ(ItemDetailDialog::ChargedPrice(0.8f, 1234), 988);
    EXPECT_EQ(ItemDetailDialog::ChargedPrice(1, 150), 150);
    EXPECT_EQ(ItemDetailDialog::ChargedPrice(0.5f, 3), 2);
}

TEST(ItemDialogsTest, AGradeBarCopiesItsFirstSegmentAndSeparatorAndSpreadsThemOverItsWidth) {
    auto parent = Engine::GameObject::Create("Grades");
    parent->AddComponent<Engine::RectTransform>();
    auto segmentObject = Engine::GameObject::Create("Grade", &parent->transform());
    segmentObject->AddComponent<Engine::RectTransform>();
    auto separatorObject = Engine::GameObject::Create("Separator", &parent->transform());
    std::vector<Ref<Engine::Image>> segments{segmentObject->AddComponent<Engine::Image>()};
    std::vector<Ref<Engine::RectTransform>> separators{separatorObject->AddComponent<Engine::RectTransform>()};

    // Four separators of 4 units stand between five segments, so a segment gets (555 - 16) / 5 =
    // 107.8. Positions are centres measured from the middle of the bar: the first segment lies at
    // 53.9 - 277.5, and the first separator 2 units past that segment's end.
    const float width = GradeBarLayout::Lay(segments, separators, ItemProgressGuiPart::kMaxWidth, 5);
    EXPECT_NEAR(width, 107.8f, 1e-3);
    // Asserted rather than expected, because the lines below index up to segments[4].
    ASSERT_EQ(segments.size(), 5u);
    ASSERT_EQ(separators.size(), 4u);
    EXPECT_EQ(segments[4]->gameObject().name(), "Grade 05");
    EXPECT_NEAR(segments[0]->rectTransform().anchoredPosition().x, 53.9f - 277.5f, 1e-3);
    EXPECT_NEAR(segments[4]->rectTransform().anchoredPosition().x, 277.5f - 53.9f, 1e-3);
    EXPECT_NEAR(separators[0]->anchoredPosition().x, 2 + 107.8f - 277.5f, 1e-3);

    // A grade of one level fills the bar and hides what the longer grade made.
    EXPECT_FLOAT_EQ(GradeBarLayout::Lay(segments, separators, ItemProgressGuiPart::kMaxWidth, 1), 555);
    EXPECT_FLOAT_EQ(segments[0]->rectTransform().anchoredPosition().x, 0);
    for (size_t i = 1; i < segments.size(); ++i) EXPECT_FALSE(segments[i]->gameObject().activeSelf()) << i;
    for (const auto& separator : separators) EXPECT_FALSE(separator->gameObject().activeSelf());
    // The same division for the detail dialog's wider bar: 5 x 196.2 + 16 = 997.
    EXPECT_NEAR(GradeBarLayout::SegmentWidth(ItemDetailDialog::kMaxWidth, 5), 196.2f, 1e-3);
}

// Whole percentages are written as they stand, 12 as "12%", while a float is a fraction and is
// multiplied by 100 first, 0.125 giving "12.5%". Passing a value to the wrong form would be off by
// a factor of a hundred.
TEST(ItemDialogsTest, UpgradeRowsWriteValuesInTheirStatisticsFormat) {
    using F = StatFormatting;
    EXPECT_EQ(ItemUpgradeStatGUIRecord::FormatInt(30, F::Classic, {}), "30");
    EXPECT_EQ(ItemUpgradeStatGUIRecord::FormatInt(12, F::Percent, {}), "12%");
    EXPECT_EQ(ItemUpgradeStatGUIRecord::FormatInt(2, F::Multiply, {}), "x2");
    EXPECT_EQ(ItemUpgradeStatGUIRecord::FormatFloat(0.125f, F::Percent, {}), "12.5%");
    EXPECT_EQ(ItemUpgradeStatGUIRecord::FormatFloat(1.5f, F::Multiply, {}), "x1.5");
}

// The end lies 6 below the start in number for each case, so a smaller y is the higher place here.
// No rows and two rows share the start of 225; five and six start at 188 and 92.
TEST(ItemDialogsTest, TheContinueButtonRisesSixUnitsFromAHeightByTheRowsInUse) {
    const struct {
        int rows;
        float from, to;
    } cases[] = {{0, 225, 219}, {2, 225, 219}, {5, 188, 182}, {6, 92, 86}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ItemUpgradeDialog::ContinueStartY(c.rows), c.from) << c.rows;
        EXPECT_FLOAT_EQ(ItemUpgradeDialog::ContinueEndY(c.rows), c.to) << c.rows;
    }
}

}  // namespace MenuTests
