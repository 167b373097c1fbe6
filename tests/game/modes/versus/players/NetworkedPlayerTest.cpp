/*
 * Plays two games over the local relay and checks what crosses between them. Each game has a local
 * and an opponent player object, and one game's local player stands on the same networked
 * behaviour as the other game's opponent. Plain values flow from the owner's side to the copy,
 * while win and death claims need a verdict from the other side. The player objects move these
 * values along in Tick, so the tests wait through Ticked, which ticks both games.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../../../../local/server/relay/TwoGamesOnTheRelay.h"
#include "game/modes/versus/network/VersusRemoteCalls.h"
#include "game/modes/versus/players/NetworkedPlayer.h"
#include "game/modes/versus/players/PlayerNetworkBehaviour.h"

namespace Kelvo::PVP {
namespace {

using Engine::New;
using Engine::Ref;

/// Ann hosts, Bea joins; each game has its own two player objects bound to its copies of the two behaviours.
class NetworkedPlayerTest : public Local::TwoGamesOnTheRelay<PlayerNetworkBehaviour> {
protected:
    // One game's view of the match: the player on this device and the other one.
    struct Players {
        Ref<NetworkedPlayer> local = New<NetworkedPlayer>();
        Ref<NetworkedPlayer> opponent = New<NetworkedPlayer>();
        void Tick() {
            local->Tick();
            opponent->Tick();
        }
    };

    void SetUp() override {
        TwoGamesOnTheRelay::SetUp();
        OpenRoom();
        SpawnFor(0);
        SpawnFor(1);
        Bind(annPlayers, ann, 0, 1);
        Bind(beaPlayers, bea, 1, 0);
    }
    // Client 0 is Ann and 1 is Bea, so Ann's opponent and Bea's local player are both bound to
    // client 1's behaviour, each to its own game's copy. The behaviours must have been spawned
    // before this runs. The two objects are made known to each other first, since a claim needs
    // the opponent to be sent.
    void Bind(Players& players, Side& side, uint64_t own, uint64_t other) {
        players.local->SetOpponent(players.opponent);
        players.opponent->SetOpponent(players.local);
        players.local->Init(PlayerOf(side, own));
        players.opponent->Init(PlayerOf(side, other));
    }
    // Ticks all four player objects before each look at the condition, so even a condition that is
    // true at once lets a tick pass.
    bool Ticked(const std::function<bool()>& condition) {
        return RunUntil([&] {
            annPlayers.Tick();
            beaPlayers.Tick();
            return condition();
        });
    }

    Players annPlayers, beaPlayers;
};

TEST_F(NetworkedPlayerTest, TheLocalPlayersValuesReachTheOpponentObjectOnTheOtherGame) {
    beaPlayers.local->SetRemainingKills(12);
    beaPlayers.local->SetCheckPointNumber(2);
    beaPlayers.local->SetHasLowHp(true);
    beaPlayers.local->SetState(PlayerState::Loading);
    beaPlayers.local->SetState(PlayerState::ReadyToPlay);
    ASSERT_TRUE(Ticked([&] { return annPlayers.opponent->remainingKills() == 12; }));
    // ReadyToPlay was set after Loading, yet Ann sees Loading: the lower state set later does not
    // replace the higher one.
    ASSERT_TRUE(Ticked([&] { return annPlayers.opponent->state() == PlayerState::Loading; }))
        << "the networked state never goes back";
    EXPECT_EQ(annPlayers.opponent->checkPointNumber(), 2);
    EXPECT_TRUE(annPlayers.opponent->hasLowHp());

    // Ann's game may not write Bea's count. The 99 is reported as an error and stays in the local
    // object only until a tick copies the networked 12 over it.
    annPlayers.opponent->SetRemainingKills(99);
    EXPECT_EQ(errors, std::vector<std::string>{Engine::NetworkBehaviour::kNotOwner}) << "not the owner's to set";
    Ticked([] { return true; });
    EXPECT_EQ(annPlayers.opponent->remainingKills(), 12) << "the next tick writes the opponent's value back";

    annPlayers.local->SetMatchStartTime(30);
    annPlayers.local->SetMatchStartTime(45);
    beaPlayers.local->SetMatchStartTime(10);
    // Ann's 30 stands: 45 is later, and Bea's 10, though earlier, does not come from the host.
    ASSERT_TRUE(Ticked([&] { return beaPlayers.opponent->matchStartTime() == 30; }))
        << "an earlier start only, and only from the host";
    // A start time nobody has set is a huge number rather than 0, so any real time counts as
    // earlier.
    EXPECT_GT(beaPlayers.local->matchStartTime(), 1e300);

    int surprises = 0;
    beaPlayers.local->SpawnSurpriseFromTheOpponent.Add(this, [&] { ++surprises; });
    // A surprise is sent through the object of the player who is to get it: Ann's opponent object
    // here, Bea's local player over there.
    annPlayers.opponent->SendSurpriseToOpponent();
    ASSERT_TRUE(Ticked([&] { return surprises == 1; }));
    EXPECT_EQ(beaPlayers.local->zombiesReceived, 1);

    // Bea's opponent object stands for Ann, so this marks Ann as forfeiting, and Ann's own game
    // learns it from Bea's.
    beaPlayers.opponent->SetForfeit();
    ASSERT_TRUE(Ticked([&] { return annPlayers.local->forfeit(); })) << "either game may tell of a forfeit";
}

TEST_F(NetworkedPlayerTest, TheEarlierOfTwoWinClaimsStandsAndAClaimerCannotConfirmItself) {
    auto annClaim = annPlayers.local->RequestWin();
    ASSERT_TRUE(Ticked([&] { return annClaim.IsDone(); }));
    EXPECT_TRUE(annPlayers.local->won()) << "the judge had cleared nothing";
    // Each game stamps its claim by its own estimate of the relay's clock, which a loaded machine's round trips can
    // put a few hundred milliseconds off: Bea claims clearly later than that.
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // The condition works as a timer: both games go on ticking for a real second, so the two
    // claims' times cannot be confused.
    Ticked([&] { return std::chrono::steady_clock::now() > later; });
    auto beaClaim = beaPlayers.local->RequestWin();
    ASSERT_TRUE(Ticked([&] { return beaClaim.IsDone(); }));
    EXPECT_FALSE(beaPlayers.local->won()) << "Ann cleared first";
    // Confirmed means only that a verdict has come, not that it was favourable: Bea's claim is
    // confirmed here and still not won.
    ASSERT_TRUE(Ticked([&] { return annPlayers.opponent->networkBehaviour()->missionCleared().isConfirmed(); }));
    EXPECT_FALSE(annPlayers.opponent->won());

    // Bea, dying, tells the host its own death was not so, as its own judge.
    beaPlayers.local->networkBehaviour()->DieLocally();
    // The judge of Bea's death is Ann, so a verdict Bea sends on it must not settle it in the
    // host's game.
    beaPlayers.local->networkBehaviour()->SendVerdict(false, PlayerEvent::Death);
    auto annSees = annPlayers.opponent->networkBehaviour();
    // The host hears Bea's calls in order: once the surprise after the verdict is there, so was the verdict.
    int surprises = 0;
    annPlayers.local->SpawnSurpriseFromTheOpponent.Add(this, [&] { ++surprises; });
    // Serves as a marker. A missing verdict cannot be waited for, but a later call from the same
    // sender can, and its arrival shows that the verdict has been handled too.
    beaPlayers.opponent->SendSurpriseToOpponent();
    ASSERT_TRUE(Ticked([&] { return surprises == 1; }));
    EXPECT_FALSE(annSees->deathEvent().isConfirmed()) << "the host relays a verdict from the judge alone";
}

TEST_F(NetworkedPlayerTest, AClaimWithoutTheOpponentWaitsForAResyncWhichSendsItWithNoTime) {
    annPlayers.local->SetOpponent({});
    auto claim = annPlayers.local->RequestWin();
    int frames = 0;
    // Sixty rounds of ticks give a claim sent by mistake time to be answered, so the check below
    // means something.
    Ticked([&] { return ++frames == 60; });
    EXPECT_FALSE(claim.IsDone()) << "nothing was sent";
    EXPECT_EQ(annPlayers.local->networkBehaviour()->missionCleared().localTime, 0) << "nothing was recorded";

    annPlayers.local->SetOpponent(annPlayers.opponent);
    // The claim's task has stayed open since RequestWin. ReSync sends the claim with the recorded
    // time, still 0, and the verdict ends that same task.
    annPlayers.local->ReSync();
    ASSERT_TRUE(Ticked([&] { return claim.IsDone(); }));
    EXPECT_TRUE(annPlayers.local->won()) << "a claim of time 0 is always confirmed";
}

}  // namespace
}  // namespace Kelvo::PVP
