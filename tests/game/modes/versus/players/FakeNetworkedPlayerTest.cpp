/*
 * Pairs two local player objects, the player's and a bot's, without any network. Each is told of
 * the other in SetUp, and what is triggered on the bot comes out as events on the player's side or
 * on the bot itself. Surprises for the player arrive after a delay, so the tests run frames before
 * they count them.
 */
#include <gtest/gtest.h>

#include "../../../../framework/core/FrameworkFixture.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"

namespace Kelvo::PVP {
namespace {

using Engine::Ref;

class FakeNetworkedPlayerTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        local->SetOther(bot, false);
        bot->SetOther(local, true);
        local->SpawnSurpriseFromTheOpponent.Add(this, [this] { ++spawned; });
        bot->FakedSurprise.Add(this, [this] { ++faked; });
    }
    // Stops the player first, so no surprise still on its way is delivered while the framework is
    // being torn down.
    void TearDown() override {
        local->Stop();
        FrameworkTest::TearDown();
    }

    Ref<FakeNetworkedPlayer> local = Engine::New<FakeNetworkedPlayer>();
    Ref<FakeNetworkedPlayer> bot = Engine::New<FakeNetworkedPlayer>();
    int spawned = 0, faked = 0;
};

TEST_F(FakeNetworkedPlayerTest, TheBotSendsWithItsChanceAndTheSurpriseComesWithinTwoSeconds) {
    // Chances of 1 and 0 leave nothing to luck: the first must send and the second must not.
    for (const auto& [chance, expected] : std::vector<std::pair<float, int>>{{1.0f, 1}, {0.0f, 0}}) {
        SCOPED_TRACE(chance);
        spawned = 0;
        local->zombiesReceived = 0;
        bot->minigameChance = chance;
        bot->TriggerVersusMinigameToOpponent();
        RunFrames(19);  // under 0.4 s: still on its way
        EXPECT_EQ(spawned, 0);
        // With the 19 frames before, this makes 109, a little over the two seconds within which a
        // surprise has to come.
        RunFrames(90);
        EXPECT_EQ(spawned, expected);
        EXPECT_EQ(local->zombiesReceived, expected);
    }
    EXPECT_EQ(faked, 0);
}

TEST_F(FakeNetworkedPlayerTest, ThePlayersSurpriseReachesTheBotAtOnceAndAStoppedMatchSpawnsNothing) {
    // The call is made on the bot's object, the one the surprise is meant for. It raises
    // FakedSurprise there at once and leaves both zombie counts alone.
    bot->SendSurpriseToOpponent();
    EXPECT_EQ(faked, 1);
    EXPECT_EQ(local->zombiesReceived, 0);
    EXPECT_EQ(bot->zombiesReceived, 0);

    bot->minigameChance = 1;
    bot->TriggerVersusMinigameToOpponent();
    // Stopping the receiver drops the surprise already on its way, but does not close it: a send
    // made afterwards arrives.
    local->Stop();
    RunFrames(150);
    EXPECT_EQ(spawned, 0);
    // The next match's sends arrive again.
    bot->TriggerVersusMinigameToOpponent();
    RunFrames(150);
    EXPECT_EQ(spawned, 1);
}

TEST_F(FakeNetworkedPlayerTest, TheBotsTriggerPointOffersThePlayerTheSendButtonAndNothingWithoutAnOther) {
    int offered = 0, offeredToBot = 0;
    local->TriggerVersusMinigame.Add(this, [&offered] { ++offered; });
    bot->TriggerVersusMinigame.Add(this, [&offeredToBot] { ++offeredToBot; });
    // Called on the bot, the event is raised on its other, the player. An object that was never
    // given an other raises nothing and must not fail.
    bot->TriggerMingameGui();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(offeredToBot, 0);
    EXPECT_EQ(spawned + faked, 0) << "an offer sends nothing by itself";
    Engine::New<FakeNetworkedPlayer>()->TriggerMingameGui();
    EXPECT_EQ(offered, 1);
}

TEST_F(FakeNetworkedPlayerTest, ClaimsOnThisDeviceAreGrantedAtOnce) {
    EXPECT_FALSE(bot->won());
    auto win = bot->RequestWin();
    // The task is already done when RequestWin returns, with no frame run in between.
    ASSERT_TRUE(win.IsDone());
    EXPECT_TRUE(win.Result());
    EXPECT_TRUE(bot->won());
    EXPECT_FALSE(bot->dead());
    local->RequestDeath().Forget();
    EXPECT_TRUE(local->dead());
    EXPECT_FALSE(local->won());
}

}  // namespace
}  // namespace Kelvo::PVP
