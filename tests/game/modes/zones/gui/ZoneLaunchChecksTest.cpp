#include "game/modes/zones/gui/ZoneLaunchChecks.h"

#include <gtest/gtest.h>

namespace KelvoTests {
using namespace Kelvo;

/// The recommended power is a multiple of the power a mission asks for; a team exactly at it is recommended, also
/// where the float product lands a hair above the whole number it stands for.
TEST(ZoneLaunchChecksTest, ATeamAtTheRecommendedMultipleOfTheMissionsPowerIsRecommended) {
    struct Case {
        int32_t team, required;
        float multiplier;
        bool recommended;
    };
    const Case cases[] = {
        {10, 10, 1.0f, true}, {9, 10, 1.0f, false},  {3, 10, 0.3f, true},    {2, 10, 0.3f, false},
        {12, 10, 1.2f, true}, {11, 10, 1.2f, false}, {130, 100, 1.3f, true}, {0, 0, 1.2f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneLaunchChecks::HasRecommendedPower(c.team, c.required, c.multiplier), c.recommended)
            << c.team << " against " << c.multiplier << " x " << c.required;
}

}  // namespace KelvoTests
