#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/model/heroes/Hero.h"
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

// The lobby's team is the best one when it holds exactly the best team's heroes, in any order; a best team without
// a leader never is, as its empty place counts.
TEST(MultiplayerScreenTest, TheBestTeamMarkShowsForTheBestTeamAlone) {
    using Team = std::vector<Engine::Ref<Kelvo::Hero>>;
    const auto a = Engine::New<Kelvo::Hero>(), b = Engine::New<Kelvo::Hero>(), c = Engine::New<Kelvo::Hero>();
    const auto d = Engine::New<Kelvo::Hero>();
    const std::vector<std::tuple<Team, Team, bool>> cases{
        {{a, b, c}, {a, b, c}, true},           {{c, a, b}, {a, b, c}, true},
        {{a, b, d}, {a, b, c}, false},          {{a, b, nullptr}, {a, b, c}, false},
        {{a, b, nullptr}, {a, b}, true},        {{nullptr, a, b}, {nullptr, a, b}, false},
        {{nullptr, nullptr, nullptr}, {}, true}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [equipped, best, same] = cases[i];
        EXPECT_EQ(Kelvo::MultiplayerScreen::IsAutoFillHeroes(equipped, best), same) << "case " << i;
    }
}

TEST(MultiplayerPlayerEndScreenTest, TheTimeShowsMinutesAndSecondsOfTwoDigits) {
    using Kelvo::PVP::MultiplayerPlayerEndScreen;
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(0), "00:00");
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(72), "01:12");
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(3599), "59:59");
    EXPECT_EQ(MultiplayerPlayerEndScreen::Countdown(-5), "00:00");
}

}  // namespace VersusTests
