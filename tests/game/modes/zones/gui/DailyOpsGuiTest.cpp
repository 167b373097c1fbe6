#include "game/modes/zones/gui/DailyOpsGui.h"

#include <gtest/gtest.h>

#include <string>

namespace KelvoTests {
using namespace Kelvo;

// The missions screen tells a category open today whether it comes back tomorrow; the category buttons of the
// daily ops screen only say "starts" or "ends".
TEST(DailyOpsGuiTest, TheMissionsScreensCountdownTellsARenewalApartFromAnEnd) {
    using State = DailyOpsGui::DailyOpState;
    struct Case {
        State state;
        bool openTomorrow;
        std::string missions, button;
    };
    const Case cases[] = {
        {State::ActiveToday, true, "ID_ResetsInX", "ID_OpEndsInX"},
        {State::ActiveToday, false, "ID_EndsInX", "ID_OpEndsInX"},
        {State::ActiveTomorrow, true, "ID_StartsInX", "ID_OpStartsInX"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyOpsGui::MissionsCountdownId(c.state, c.openTomorrow), c.missions);
        EXPECT_EQ(DailyOpsGui::CountdownText(nullptr, c.state, 60), c.button);
    }
}

}  // namespace KelvoTests
