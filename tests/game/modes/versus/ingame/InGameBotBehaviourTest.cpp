#include <gtest/gtest.h>

#include <vector>

#include "game/modes/versus/ingame/InGameBotBehaviour.h"

namespace VersusTests {

using Kelvo::PVP::InGameBotBehaviour;

TEST(InGameBotBehaviourTest, TheBotKillsOnItsRecordedTimes) {
    const InGameBotBehaviour bot({1.5f, 3.0f, 7.25f}, 3, 4);
    const std::vector<std::pair<double, int>> cases{{-2, 3}, {0, 3}, {1.49, 3}, {1.5, 2}, {6, 1}, {7.25, 0}, {99, 0}};
    for (const auto& [elapsed, left] : cases) EXPECT_EQ(bot.RemainingKillsAt(elapsed), left) << elapsed;
}

// A recording of another count of kills (the required kills changed since) or out of order would read past its end
// or win at once: the bot keeps an even pace instead.
TEST(InGameBotBehaviourTest, ARecordingThatDoesNotFitGivesAnEvenPace) {
    for (const std::vector<float>& recorded : {std::vector<float>{}, std::vector<float>{2, 4},
                                               std::vector<float>{1, 2, 3, 4}, std::vector<float>{5, 1, 9}}) {
        const InGameBotBehaviour bot(recorded, 3, 4);
        EXPECT_EQ(bot.killTimes(), (std::vector<float>{4, 8, 12})) << recorded.size();
        EXPECT_EQ(bot.RemainingKillsAt(8), 1);
    }
    EXPECT_EQ(InGameBotBehaviour({}, 0, 4).RemainingKillsAt(0), 0) << "nothing to kill is a finished race";
}

// A zombie sent to the bot costs it the time of one of its kills (its run's mean): one kill more to make at once,
// and its last kill that much later.
TEST(InGameBotBehaviourTest, ASentZombieHoldsTheBotBackByOneKill) {
    InGameBotBehaviour bot({2, 4, 6}, 3, 4);
    EXPECT_EQ(bot.RemainingKillsAt(4), 1);
    bot.AddSurprise();
    EXPECT_EQ(bot.RemainingKillsAt(4), 2);
    EXPECT_EQ(bot.KillsAt(4), 2) << "its own kills are what they were";
    EXPECT_EQ(bot.RemainingKillsAt(7.9), 1);
    EXPECT_EQ(bot.RemainingKillsAt(8), 0);
}

}  // namespace VersusTests
