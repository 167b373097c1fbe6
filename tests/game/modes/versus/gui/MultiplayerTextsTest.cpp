#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/modes/versus/gui/MultiplayerPlayerEndScreen.h"
#include "game/modes/versus/gui/MultiplayerScreen.h"

namespace VersusTests {

// The pool's count is bare while a victory fits, amber while only a defeat does and red below that.
TEST(MultiplayerScreenTest, ThePoolCountWarnsBeforeItRunsOut) {
    const std::vector<std::tuple<int, std::string>> cases{{150, "150"},
                                                          {120, "120"},
                                                          {100, "<color=#EEA800>100</color>"},
                                                          {40, "<color=#EEA800>40</color>"},
                                                          {30, "<color=#DB272E>30</color>"},
                                                          {0, "<color=#DB272E>0</color>"}};
    for (const auto& [remaining, shown] : cases)
        EXPECT_EQ(Kelvo::MultiplayerScreen::PoolCountText(remaining, 120, 40), shown) << remaining;
}

TEST(MultiplayerPlayerEndScreenTest, TheTimeShowsMinutesAndSecondsOfTwoDigits) {
    using Kelvo::PVP::MultiplayerPlayerEndScreen;
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(0), "00:00");
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(72), "01:12");
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(3599), "59:59");
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(-5), "00:00");
}

}  // namespace VersusTests
