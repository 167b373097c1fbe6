#include <gtest/gtest.h>

#include "game/modes/titans/gui/TitanShareGui.h"

namespace TitanShareGuiTests {
using Kelvo::TitanShareGui;

// The hearts bar counts up to the cap and no further; a cap of nought fills nothing rather than dividing by it.
TEST(TitanShareGuiTest, TheHeartsBarStopsAtTheCap) {
    struct Case {
        int32_t broken, cap, shown;
        float fill;
        bool best;
    };
    const Case cases[] = {{7, 5, 5, 1, true}, {0, 5, 0, 0, false}, {2, 8, 2, 0.25f, false}, {3, 0, 0, 0, true}};
    for (const Case& c : cases) {
        const auto cap = TitanShareGui::HeartsCap(c.broken, c.cap);
        EXPECT_EQ(cap.shown, c.shown) << c.broken << "/" << c.cap;
        EXPECT_FLOAT_EQ(cap.fill, c.fill) << c.broken << "/" << c.cap;
        EXPECT_EQ(cap.best, c.best) << c.broken << "/" << c.cap;
    }
}

}  // namespace TitanShareGuiTests
