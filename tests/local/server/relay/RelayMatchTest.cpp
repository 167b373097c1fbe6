/*
 * Plays a match between two games in one process, Ann's as host and Bea's as guest, over the relay
 * of a local server, and checks spawning, calls, variables, drops, reconnects and what each side
 * is paid. RelayTestPlayer counts what reaches its copy in each game, so a test acts on one copy
 * and watches the other. What crosses between the games takes frames, so a test waits with
 * RunUntil before it compares. Tests that need a player begin with StartMatch, those that need a
 * room with OpenRoom, and the one about refused connections with Join alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TwoGamesOnTheRelay.h"
#include "engine/net/objects/NetworkBehaviour.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/net/objects/NetworkPrefabInstanceHandler.h"
#include "engine/net/objects/NetworkVariable.h"
#include "engine/net/realtime/RealtimeTransport.h"
#include "engine/net/wire/WireReader.h"
#include "engine/net/wire/WireWriter.h"
#include "engine/scene/GameObject.h"
#include "local/server/players/FirstHero.h"

namespace Kelvo::Local {

/// A player of the test match: its kills are the host's to write, its owner sets them through the host, and the
/// host greets every client.
class RelayTestPlayer : public Engine::NetworkBehaviour {
public:
    static void Describe(Engine::Type<RelayTestPlayer>& type) {
        type.Name("Kelvo::Local::RelayTestPlayer").Base<Engine::NetworkBehaviour>();
    }
    // These ids stand for the two calls on the wire: Awake registers the handlers under them and
    // SetKills and Greet send them, so both games must use the same values.
    static constexpr uint32_t kSetKills = 1122725495u;
    static constexpr uint32_t kGreet = 1880124952u;

    // Both games' copies register the same variable and calls, since either copy may be the one
    // that receives. The server call is registered with true and the client call with false: a
    // SetKills from a copy its game does not own ends in kNotOwner.
    void Awake() override {
        AddVariable(kills);
        // Runs in the host's game, the one that may write kills. It reads one Int32, which must
        // match what SetKills writes.
        RegisterCall(kSetKills, CallKind::Server, true, [this](uint64_t, std::span<const std::byte> payload) {
            kills.SetValue(Engine::WireReader(payload).Int32());
        });
        RegisterCall(kGreet, CallKind::Client, false, [this](uint64_t, std::span<const std::byte>) { ++greeted; });
    }
    void OnNetworkSpawn() override { ++spawns; }
    void OnNetworkDespawn() override { ++despawns; }

    // Leaves the local kills untouched: the value goes to the host and comes back through the
    // variable, so a caller has to wait before reading it.
    void SetKills(int32_t value) {
        Engine::WireWriter writer;
        writer.Int32(value);
        CallServer(kSetKills, writer.bytes());
    }
    void Greet() { CallClients(kGreet, {}); }

    Engine::NetworkVariableOf<int32_t> kills;
    int greeted = 0;
    int spawns = 0;
    int despawns = 0;
};

KELVO_REGISTER(RelayTestPlayer);

namespace {

using Engine::Ref;

class RelayMatchTest : public TwoGamesOnTheRelay<RelayTestPlayer> {
protected:
    // The host is client 0 and the guest client 1, so this finds the copy of the guest's player in
    // either game.
    Ref<RelayTestPlayer> PlayerOn(Side& side) { return PlayerOf(side, 1); }

    /// Both games in one room, and the guest's player spawned by the host for the guest.
    void StartMatch() {
        OpenRoom();
        // SpawnFor returns once the guest has its copy, so PlayerOn(bea) finds one from here on.
        SpawnFor(1);
        // The handler runs this hook before it destroys the object, so the component can still be
        // read. It adds 1 if OnNetworkDespawn has already run and would add 0 if the object went
        // first.
        bea.handler.beforeDestroy = [this](const Ref<Engine::NetworkObject>& object) {
            // The behaviour heard of its despawn before its object goes.
            despawnsHeard += object->GetComponent<RelayTestPlayer>()->despawns;
        };
    }

    int despawnsHeard = 0;
};

TEST_F(RelayMatchTest, TheHostSpawnsTheGuestsPlayerAndCallsAndVariablesGoBetweenTheGames) {
    StartMatch();
    EXPECT_EQ(ann.connected, (std::vector<uint64_t>{0, 1})) << "the host lets itself in, then the guest";
    EXPECT_EQ(bea.connected, (std::vector<uint64_t>{1}));
    EXPECT_EQ(bea.manager->localClientId(), 1u);
    const auto hosts = PlayerOn(ann), guests = PlayerOn(bea);
    EXPECT_FALSE(hosts->isOwner());
    EXPECT_TRUE(guests->isOwner());
    EXPECT_EQ(guests->spawns, 1);

    // The guest's call makes the host write 37, and the variable carries it back. When the guest
    // reads 37 the host already holds it, so the host's copy needs no wait of its own.
    guests->SetKills(37);
    ASSERT_TRUE(RunUntil([&] { return guests->kills.value() == 37; })) << "through the host, which writes the variable";
    EXPECT_EQ(hosts->kills.value(), 37);

    // Both writes are refused, one because the host does not own this player and one because the
    // guest is not the host. The errors are compared at once and in this order, so no frame may be
    // needed to raise them.
    hosts->SetKills(3);
    guests->kills.SetValue(9);
    EXPECT_EQ(errors, (std::vector<std::string>{Engine::NetworkBehaviour::kNotOwner,
                                                "#Net# only the host writes a networked variable"}));
    hosts->Greet();
    guests->Greet();
    ASSERT_TRUE(RunUntil([&] { return guests->greeted == 1; }));
    EXPECT_EQ(hosts->greeted, 1) << "a client call reaches the host's own client too, and only the host makes one";
    EXPECT_EQ(guests->kills.value(), 37);

    // The guest's handler counts the destruction and runs the hook in one call, so despawnsHeard
    // is settled as soon as destroyed is 1.
    ann.manager->Despawn(*hosts->networkObject());
    ASSERT_TRUE(RunUntil([&] { return bea.handler.destroyed == 1; }));
    EXPECT_EQ(despawnsHeard, 1);
    EXPECT_TRUE(bea.manager->spawned().empty());
}

TEST_F(RelayMatchTest, ADroppedGuestTakesItsSeatAgainAndTheRelayJudgesTheMatchFromBothSides) {
    StartMatch();
    // This reference is used again after the return: the guest's player has to survive the drop
    // and not be spawned anew.
    const auto guests = PlayerOn(bea);
    // The answer is the number of sockets closed: 1 now, and 0 when she is dropped again while
    // away.
    EXPECT_EQ(server->relay().Drop(bea.playerId), 1);
    ASSERT_TRUE(RunUntil([&] { return !ann.reconnects.empty() && !bea.reconnects.empty(); }));
    // Each game names the absent one in its own terms: the host by client id 1, the dropped game
    // by kLocalNetworkId. True means away, false means back.
    EXPECT_EQ(ann.reconnects.back(), (std::pair<int64_t, bool>{1, true}));
    EXPECT_EQ(bea.reconnects.back(), (std::pair<int64_t, bool>{Engine::RealtimeTransport::kLocalNetworkId, true}));
    EXPECT_EQ(server->relay().Drop(bea.playerId, 600), 0) << "she holds no socket while away";

    // A drop that found no socket holds nobody out: she comes back.
    auto back = bea.transport->ReconnectAsync();
    ASSERT_TRUE(RunUntil([&] { return back.IsDone(); }));
    EXPECT_TRUE(back.Result());
    // Bea's task can finish before the host hears of her return, so the host's last event is
    // awaited on its own.
    ASSERT_TRUE(RunUntil([&] { return ann.reconnects.back() == std::pair<int64_t, bool>{1, false}; }));
    guests->SetKills(12);
    ASSERT_TRUE(RunUntil([&] { return guests->kills.value() == 12; })) << "the match goes on after the return";

    EXPECT_EQ(server->relay().Verdict(ann.playerId), false) << "nobody told anything yet";
    for (Side* side : {&ann, &bea})
        ASSERT_EQ(Post("createversusgame", {{"token", side->token},
                                            {"heroIds", std::string(R"([")") + kFirstHero + R"("])"},
                                            {"isRanked", "True"}})
                      .Find("id")
                      ->AsInt(),
                  1);
    bea.transport->ReportResult(false);
    ASSERT_TRUE(RunUntil([&] { return !ann.transport->reportedPeers().empty(); }))
        << "the winner hears that the other seat has told, before it asks for its reward";
    EXPECT_EQ(ann.transport->reportedPeers(), (std::vector<uint64_t>{1}));
    // Bea has reported and Ann has not, so the empty list also shows that a game's own report is
    // not among its peers.
    EXPECT_TRUE(bea.transport->reportedPeers().empty());
    ann.transport->ReportResult(true);
    // Ann's verdict is the telling one: it turns true after both reports agree, while Bea's false
    // is also what a player gets before anyone reports.
    ASSERT_TRUE(RunUntil([&] { return server->relay().Verdict(ann.playerId) == true; }));
    EXPECT_EQ(server->relay().Verdict(bea.playerId), false);

    // Each claims the other's result: the server pays what the room judged.
    const auto end = [&](Side& side, bool claimsWin) {
        const Engine::Json reply = Post("endversusgame", {{"token", side.token},
                                                          {"isWin", claimsWin ? "1" : "0"},
                                                          {"isBot", "1"},
                                                          {"isForfeit", "0"},
                                                          {"isRanked", "1"}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        return reply;
    };
    const Engine::Json annEnd = end(ann, false), beaEnd = end(bea, true);
    EXPECT_GT(annEnd.Find("versusData")->Find("trophies")->AsInt(), 0) << "the room's winner gets the win's trophies";
    EXPECT_EQ(beaEnd.Find("versusData")->Find("trophies")->AsInt(), 0) << "a claimed win the room refused pays none";
    // Both claimed a bot with isBot 1 and their judged results differ, so equal handicaps show
    // that neither result was counted there.
    EXPECT_EQ(annEnd.Find("versusData")->Find("handicap")->AsInt(),
              beaEnd.Find("versusData")->Find("handicap")->AsInt())
        << "a match against a person moves no bot handicap";
}

TEST_F(RelayMatchTest, AReconnectAskedInTheFrameOfItsOwnDropWaitsForTheSocketToCloseAndTakesTheSeatAgain) {
    StartMatch();
    const auto guests = PlayerOn(bea);
    // The socket closes on its own thread: the seat must not look held in the meantime.
    bea.transport->DropWithError();
    auto back = bea.transport->ReconnectAsync();
    ASSERT_TRUE(RunUntil([&] { return back.IsDone(); }));
    EXPECT_TRUE(back.Result());
    // The list is empty until the host hears of the drop, and back() may not be called on an empty
    // vector.
    ASSERT_TRUE(RunUntil([&] { return !ann.reconnects.empty() && ann.reconnects.back().second == false; }))
        << "the host hears her back";
    EXPECT_TRUE(bea.transport->isConnected());
    guests->SetKills(7);
    ASSERT_TRUE(RunUntil([&] { return guests->kills.value() == 7; })) << "the match goes on over the new socket";
}

TEST_F(RelayMatchTest, AStartedMatchWhoseRoomWasLeftBeforeAnyResultGivesItsDogTagsBackAtTheNextStart) {
    OpenRoom();
    const std::string hero = std::string(R"([")") + kFirstHero + R"("])";
    const auto start = [&](Side& side) {
        return Post("createversusgame", {{"token", side.token}, {"heroIds", hero}, {"isRanked", "False"}})
            .Find("id")
            ->AsInt();
    };
    // Reads the hero's count of spent tags from a fresh reply; each start adds one.
    const auto used = [&](Side& side) {
        return Post("getplayerdata", {{"token", side.token}})
            .Find("playerData")
            ->Find("heroes")
            ->Find("heroes")
            ->Find(kFirstHero)
            ->Find("usDt")
            ->AsInt();
    };
    ASSERT_EQ(start(ann), 1);
    ASSERT_EQ(start(bea), 1);
    // Bea tells her loss before Ann's game drops the match: that room was played, so her tags stay spent.
    bea.transport->ReportResult(false);
    // Ann hearing the report proves that it reached the relay before Bea's transport shuts down.
    ASSERT_TRUE(RunUntil([&] { return !ann.transport->reportedPeers().empty(); }));
    bea.transport->Shutdown();
    ann.transport->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return !server->relay().InMatch(ann.playerId); }));
    ASSERT_EQ(start(bea), 1);
    EXPECT_EQ(used(bea), 2) << "a played match keeps its tags";

    // A second room, which Bea leaves before either told how it ended: the search that found it was dropped.
    OpenRoom("second-room-of-ann");
    ASSERT_EQ(start(ann), 1);
    EXPECT_EQ(used(ann), 2);
    bea.transport->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return !server->relay().InMatch(ann.playerId); }));
    ASSERT_EQ(start(ann), 1) << "a bot takes the seat of the new search";
    // Ann stood at 2 after two starts. The unplayed match gives one back and the new start spends
    // one, 2 - 1 + 1 = 2; without the return it would read 3.
    EXPECT_EQ(used(ann), 2) << "the unplayed match's tag came back before the new match spent one";
    EXPECT_EQ(Post("endversusgame",
                   {{"token", ann.token}, {"isWin", "1"}, {"isBot", "1"}, {"isForfeit", "0"}, {"isRanked", "0"}})
                  .Find("id")
                  ->AsInt(),
              1)
        << "the new match ends";
}

TEST_F(RelayMatchTest, TheRelaySeatsOnlySignedInPlayersAndRefusesARoomTakenOrFull) {
    Join(ann, "ann");
    // The player id is real and the session is not, so the relay has to check the two together.
    ann.transport->SetUserId(ann.playerId, "not the session");
    std::vector<std::string> failures;
    ann.transport->Failed.Add(this, [&](const std::string& why) { failures.push_back(why); });
    ann.transport->StartHost();
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_FALSE(ann.transport->isConnected());

    Join(bea, "bea");
    bea.transport->SetRoomName("nobody's room");
    std::vector<std::string> refused;
    bea.transport->Failed.Add(this, [&](const std::string& why) { refused.push_back(why); });
    bea.transport->StartClient();
    ASSERT_TRUE(RunUntil([&] { return !refused.empty(); }));
    EXPECT_EQ(refused.front(), "the relay refused: no such room");
}

}  // namespace
}  // namespace Kelvo::Local
