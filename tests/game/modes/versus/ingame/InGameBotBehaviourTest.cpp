#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/modes/versus/ingame/InGameBotBehaviour.h"

namespace VersusTests {
namespace {

using Kelvo::PVP::InGameBotBehaviour;
using Settings = InGameBotBehaviour::Settings;

constexpr double kFrame = 0.05;

Settings Replay(std::vector<float> times, float coefficient = 1) {
    Settings settings;
    settings.requiredKills = static_cast<int32_t>(times.size());
    settings.killTimes = std::move(times);
    settings.progressCoefficient = coefficient;
    settings.lowHpAt = 1e9;
    return settings;
}

/// The moments, frame by frame up to `until`, at which the bot's remaining kills fell, one entry a kill.
std::vector<double> KillMoments(InGameBotBehaviour& bot, double from, double until) {
    std::vector<double> moments;
    for (double t = from; t <= until + 1e-9; t += kFrame) {
        const int32_t before = bot.remainingKills();
        bot.Update(t);
        for (int32_t kill = bot.remainingKills(); kill < before; ++kill) moments.push_back(t);
    }
    return moments;
}

void ExpectNear(const std::vector<double>& seen, const std::vector<double>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], kFrame + 1e-6) << i;
}

// The handicap stretches the recorded times: above 100 the bot is slower.
TEST(InGameBotBehaviourTest, AReplayKillsOnTheRecordedTimesScaledByTheHandicap) {
    Engine::Random random(3);
    for (const auto& [coefficient, expected] :
         {std::pair{1.0f, std::vector<double>{2, 4, 6}}, std::pair{2.0f, std::vector<double>{4, 8, 12}}}) {
        auto bot = Engine::New<InGameBotBehaviour>(Replay({2, 4, 6}, coefficient), random);
        ExpectNear(KillMoments(*bot, 0, 13), expected);
        EXPECT_TRUE(bot->won());
        EXPECT_FALSE(bot->shouldWin());
    }
}

// A zombie sent at 3 s with the kills of 4 and 6 s to come: one kill more at once, an extra kill between the two
// next ones, a wait of 5 s, and a clock 5 s late from then on.
TEST(InGameBotBehaviourTest, ASentZombieCostsAKillAndFiveSeconds) {
    Engine::Random random(3);
    InGameBotBehaviour bot(Replay({4, 6}), random);
    bot.Update(2.9);
    bot.AddSurprise();
    bot.Update(3);
    EXPECT_EQ(bot.remainingKills(), 3);
    ExpectNear(KillMoments(bot, 3.05, 12), {10, 10, 11});
    EXPECT_TRUE(bot.won());
}

// Shares 0.33 and 0.66 of 30 kills are the 9th and 19th kills; each gives the player one chance to send, half a
// second to two seconds later.
TEST(InGameBotBehaviourTest, TriggerPointsGiveOneSendChanceEachAfterAShortDelay) {
    EXPECT_EQ(InGameBotBehaviour::ParseFractions("[0.33,0.66]"), (std::vector<float>{0.33f, 0.66f}));
    EXPECT_TRUE(InGameBotBehaviour::ParseFractions("0.3;0.7").empty());
    std::vector<float> times;
    for (int kill = 1; kill <= 30; ++kill) times.push_back(static_cast<float>(kill));
    Settings settings = Replay(times);
    settings.triggerFractions = {0.33f, 0.66f};
    Engine::Random random(5);
    InGameBotBehaviour bot(settings, random);
    EXPECT_EQ(bot.triggerPoints(), (std::vector<int32_t>{9, 19}));
    std::vector<double> chances;
    double now = 0;
    Engine::Object owner;
    bot.SendChance.Add(&owner, [&chances, &now] { chances.push_back(now); });
    for (now = 0; now <= 32; now += kFrame) bot.Update(now);
    ASSERT_EQ(chances.size(), 2u);
    EXPECT_GE(chances[0], 9.5 - kFrame);
    EXPECT_LE(chances[0], 11 + kFrame);
    EXPECT_GE(chances[1], 19.5 - kFrame);
    EXPECT_LE(chances[1], 21 + kFrame);
}

TEST(InGameBotBehaviourTest, OnlyAReplayingBotShowsLowHealthOnceAtItsMoment) {
    Engine::Random random(3);
    Settings settings = Replay({50, 60});
    settings.lowHpAt = 12.5;
    InGameBotBehaviour replaying(settings, random);
    replaying.Update(12.4);
    EXPECT_FALSE(replaying.hasLowHp());
    replaying.Update(12.5);
    EXPECT_TRUE(replaying.hasLowHp());
    settings.killTimes.reset();
    InGameBotBehaviour mimicking(settings, random);
    for (double t = 0; t < 20; t += kFrame) mimicking.Update(t);
    EXPECT_FALSE(mimicking.hasLowHp());
}

Settings Mimic(int32_t required, int32_t maxAliens) {
    Settings settings;
    settings.requiredKills = required;
    settings.maxAliens = maxAliens;
    return settings;
}

/// A mimicking bot of the first seed that decides `win`.
Engine::Ref<InGameBotBehaviour> MimicThatShould(bool win, const Settings& settings, Engine::Random& random) {
    for (uint32_t seed = 1;; ++seed) {
        random.Seed(seed);
        auto bot = Engine::New<InGameBotBehaviour>(settings, random);
        if (bot->shouldWin() == win) return bot;
    }
}

// Five quick kills of the player come back as batches of one to three kills, each 0.1 to 1 s after the last.
TEST(InGameBotBehaviourTest, AMimicMirrorsThePlayersKillsInSmallBatches) {
    Engine::Random random;
    auto bot = MimicThatShould(false, Mimic(30, 15), random);
    for (int kill = 1; kill <= 5; ++kill) bot->OnPlayerKill(0.1 * kill);
    const auto moments = KillMoments(*bot, 0.5, 8);
    ASSERT_EQ(moments.size(), 5u);
    double last = 0.5;
    int batch = 0;
    for (size_t i = 0; i < moments.size(); ++i) {
        if (i > 0 && moments[i] == moments[i - 1]) {
            EXPECT_LT(++batch, 3) << "a batch holds at most three kills";
            continue;
        }
        batch = 0;
        EXPECT_GE(moments[i] - last, 0.1 - kFrame);
        EXPECT_LE(moments[i] - last, 1 + kFrame);
        last = moments[i];
    }
}

// A bot that should win closes in from 70 % of the spawner's cap, halves to even; one that should lose mirrors
// to the end and only then claims a win the player has already taken.
TEST(InGameBotBehaviourTest, AMimicThatShouldWinRacesAtThePlayersBestPace) {
    Engine::Random random;
    for (const auto& [cap, threshold] : {std::pair{15, 10}, std::pair{25, 18}}) {
        auto bot = MimicThatShould(true, Mimic(30, cap), random);
        double t = 0;
        for (int kill = 1; kill <= 30 - threshold; ++kill) {
            bot->OnPlayerKill(t += 2);
            KillMoments(*bot, t, t + 1.9);
        }
        // The batch begun above the threshold mirrors the kill that brought the player down to it.
        EXPECT_EQ(bot->remainingKills(), threshold) << cap;
        bot->OnPlayerKill(t += 0.5);
        const auto moments = KillMoments(*bot, t, t + 40);
        ASSERT_EQ(moments.size(), static_cast<size_t>(threshold)) << cap;
        EXPECT_NEAR(moments[1] - moments[0], 2, kFrame + 1e-6) << "the player's pace";
        EXPECT_TRUE(bot->won());
    }
    // The pace is the player's before the race: the kill that starts it counts for nothing.
    auto quick = MimicThatShould(true, Mimic(3, 3), random);
    quick->Update(0);
    quick->OnPlayerKill(5);
    KillMoments(*quick, 5, 6.1);
    ASSERT_EQ(quick->remainingKills(), 2) << "70 % of a cap of 3 is 2";
    quick->OnPlayerKill(6.2);
    ExpectNear(KillMoments(*quick, 6.2, 20), {11.2, 16.2});
    auto loser = MimicThatShould(false, Mimic(3, 15), random);
    for (int kill = 1; kill <= 3; ++kill) loser->OnPlayerKill(kill);
    KillMoments(*loser, 3, 6);
    EXPECT_TRUE(loser->won());
}

// A recording run's bot wins after five minutes though its player stopped killing; a real match's bot waits.
TEST(InGameBotBehaviourTest, OnlyARecordingRunsBotWinsWhenItsTimeIsUp) {
    Engine::Random random;
    for (const bool recording : {false, true}) {
        Settings settings = Mimic(30, 15);
        if (recording) settings.giveUpAfter = InGameBotBehaviour::kRecordingRunSeconds;
        auto bot = MimicThatShould(true, settings, random);
        bot->Update(InGameBotBehaviour::kRecordingRunSeconds - 1);
        EXPECT_FALSE(bot->won());
        bot->Update(InGameBotBehaviour::kRecordingRunSeconds);
        EXPECT_EQ(bot->won(), recording);
        EXPECT_EQ(bot->remainingKills(), recording ? 0 : 30);
    }
}

}  // namespace
}  // namespace VersusTests
