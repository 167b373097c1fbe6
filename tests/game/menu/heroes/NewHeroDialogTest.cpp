#include <gtest/gtest.h>

#include "game/menu/heroes/detail/NewHeroDialog.h"

namespace MenuTests {

using Kelvo::NewHeroDialog;

TEST(NewHeroDialogTest, TheStartingStarsFormACentredRow) {
    const struct {
        int32_t startTier;
        std::vector<float> xs;
    } cases[] = {{1, {0}}, {2, {-26, 26}}, {3, {-52, 0, 52}}};
    for (const auto& c : cases)
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_FLOAT_EQ(NewHeroDialog::StarX(c.startTier, static_cast<int32_t>(i)), c.xs[i])
                << c.startTier << " stars, star " << i;
}

TEST(NewHeroDialogTest, AnItemPictureIsSizedSoThatItsDrawingFitsTheBox) {
    // A 512 x 256 drawing in a 300 x 200 box is held by its width: 1024 x 300 / 512.
    EXPECT_FLOAT_EQ(NewHeroDialog::ItemPictureSide({300, 200}, {512, 256}), 600);
    // A tall drawing is held by its height.
    EXPECT_FLOAT_EQ(NewHeroDialog::ItemPictureSide({300, 200}, {256, 512}), 400);
    // A picture without a drawing size keeps to the box.
    EXPECT_FLOAT_EQ(NewHeroDialog::ItemPictureSide({300, 200}, {0, 0}), 200);
}

}  // namespace MenuTests
