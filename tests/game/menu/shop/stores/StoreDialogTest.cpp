/*
 * Checks which strokes turn the store's page, given limits of 0.5 seconds, 40 units of length and
 * a slope. Both directions count, as -200 and 200 show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/menu/shop/stores/StoreDialog.h"

namespace ShopTests {

using Kelvo::StoreDialog;

TEST(StoreDialogTest, OnlyAQuickLongFlatStrokeFlipsTheStore) {
    struct Case {
        Engine::Vector2 stroke;
        float seconds;
        bool flips;
    };
    // The factor turns degrees into radians, so the limit is the slope of a 20 degree line.
    const float slope = std::tan(20.f * 0.017453292f);
    // Just too steep: over 200 units it rises about 93, where 20 degrees allows about 73.
    const float degrees25 = std::tan(25.f * 0.017453292f);
    for (const Case& c : std::vector<Case>{{{-200, 0}, 0.3f, true},
                                           {{200, 10}, 0.3f, true},
                                           {{-200, 0}, 0.6f, false},
                                           {{-39, 0}, 0.3f, false},
                                           {{-200, 200 * degrees25}, 0.3f, false},
                                           {{0, 200}, 0.3f, false}})
        EXPECT_EQ(StoreDialog::IsFlip(c.stroke, c.seconds, 0.5f, 40, slope), c.flips)
            << c.stroke.x << "," << c.stroke.y << " in " << c.seconds << " s";
}

}  // namespace ShopTests
