/*
 * Plays a player's drops and returns against a clock set by hand and checks what is left of the
 * allowance of reconnects and seconds. Drop and Return write the player's state as a whole, and
 * the stats work out the remainder from that state and the current time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/modes/versus/ingame/ReconnectStats.h"
#include "game/modes/versus/players/NetworkedPlayer.h"

namespace Kelvo::PVP {
namespace {

class ReconnectStatsTest : public testing::Test {
protected:
    void SetUp() override {
        // The source reads now through this fixture, so TearDown must remove it before the fixture
        // is gone.
        Engine::Time::SetRealTimeSource([this] { return now; });
    }
    void TearDown() override { Engine::Time::SetRealTimeSource({}); }

    /// The player drops at `at`, or comes back, as the room would tell it.
    void Drop(double at) {
        ReconnectState state = player->reconnectState();
        state.isReconnecting = true;
        state.disconnectTime = at;
        ++state.reconnectCount;
        player->SetReconnectState(state);
    }
    // Needs a Drop before it, whose stored time it subtracts: back at 112 after a drop at 100 adds
    // 12 seconds to the finished ones.
    void Return(double at) {
        ReconnectState state = player->reconnectState();
        state.isReconnecting = false;
        state.accumulatedDiscTime += at - state.disconnectTime;
        player->SetReconnectState(state);
    }

    double now = 100;
    Engine::Ref<NetworkedPlayer> player = Engine::New<NetworkedPlayer>();
    // Three reconnects and 30 seconds are the limits that the expected remainders count down from.
    Engine::Ref<ReconnectStats> stats = Engine::New<ReconnectStats>(nullptr, 3, 30.0f);
};

TEST_F(ReconnectStatsTest, TheTimeBudgetCountsTheRunningDisconnectionWithTheFinishedOnesAndNothingOnceBack) {
    stats->player = player;
    Drop(100);
    now = 112;
    Return(112);
    Drop(120);
    now = 126;
    EXPECT_FLOAT_EQ(stats->remainingTime(), 12) << "12 s finished and 6 s running of 30";
    EXPECT_EQ(stats->remainingReconnects(), 1);
    // The second absence is now finished too: 12 + 6 = 18 of 30 are used, and moving the clock to
    // 500 must not change that.
    Return(126);
    now = 500;
    EXPECT_FLOAT_EQ(stats->remainingTime(), 12) << "a player who is back is charged nothing more";
    Drop(500);
    EXPECT_EQ(stats->remainingReconnects(), 0) << "the third drop of three allowed stays within the limit";
    Return(501);
    Drop(502);
    EXPECT_LT(stats->remainingReconnects(), 0) << "the fourth crosses it";
}

// The player is left unset here, so the full limits come back unchanged.
TEST_F(ReconnectStatsTest, WithoutAPlayerTheWholeBudgetIsLeftAndNobodyIsLocal) {
    EXPECT_FLOAT_EQ(stats->remainingTime(), 30);
    EXPECT_EQ(stats->remainingReconnects(), 3);
    EXPECT_FALSE(stats->isLocal());
}

}  // namespace
}  // namespace Kelvo::PVP
