/*
 * Plays several players' lobby managers against one looped server, so they meet only through the
 * lobbies it holds. A host creates a lobby, a joiner finds it, and the host's wait then yields
 * that joiner. The join code travels the other way: the host writes it to its own player entry and
 * the joiner waits for it. A search, create or wait that comes to nothing gives a null Json.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../local/server/LoopedServerFixture.h"
#include "engine/net/lobby/LobbyClient.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/lobby/PlayerVsPlayerLobbyManager.h"

namespace Kelvo::PVP {
namespace {

using Engine::Json;
using Engine::Ref;

class PlayerVsPlayerLobbyManagerTest : public Local::LoopedServerFixture {
protected:
    Ref<PlayerVsPlayerLobbyManager> Manager(const std::string& name) {
        auto manager = Engine::GameObject::Create(name)->AddComponent<PlayerVsPlayerLobbyManager>();
        manager->Construct({}, {}, {});
        manager->client()->SetServiceUrl(server->address());
        return manager;
    }
};

TEST_F(PlayerVsPlayerLobbyManagerTest, TheJoinerFindsTheHostsLobbyAndWaitsForTheRoomItOpened) {
    auto host = Manager("Ann"), joiner = Manager("Bea"), other = Manager("Cid");
    const Json elsewhere = Await(other->CreateLobbyAsync(450, 9, 3, "Mood", 12, {{"us", 20}}, {}));  // another bracket
    const Json created = Await(host->CreateLobbyAsync(500, 2, 3, "Mood", 12, {{"eu", 40}, {"us", 90}}, {}));
    ASSERT_FALSE(created.IsNull());
    EXPECT_TRUE(created.Find("name")->AsString().ends_with("eu,us,"));

    // Two lobbies are open: Ann's under 2 and 12, Cid's under 9 and 12. Cid's is passed over
    // although its first number, 450, is the very one asked for, while Ann's 500 still fits.
    const Json joined = Await(joiner->FindLobbyAsync(450, 2, 12, {{"asia", 200}, {"us", 30}, {"eu", 60}}, {}));
    ASSERT_FALSE(joined.IsNull());
    EXPECT_EQ(joined.Find("id")->AsString(), host->lobbyId()) << "the same bracket and day only";

    int found = 0;
    host->OpponentFound.Add(this, [&] { ++found; });
    const Json opponent = Await(host->WaitForOpponentAsync({}));
    EXPECT_EQ(opponent.Find("id")->AsString(), joiner->playerId());
    EXPECT_EQ(found, 1);
    // The lowest sum of both sides' pings wins: eu comes to 100 and us to 120. The joiner alone
    // measured asia, and it is not chosen.
    EXPECT_EQ(host->GetBestLobbyRegion(), "eu") << "40 + 60 beats 90 + 30";

    Await(host->UpdatePlayerAsync(host->lobbyId(), host->playerId(), "", "room=eu"));
    EXPECT_EQ(Await(joiner->WaitForJoinCodeAsync({})), "room=eu");

    joiner->Quit();
    EXPECT_EQ(server->lobbies().List().size(), 2u) << "a joiner only forgets the lobby";
    host->Quit();
    // The local copy is gone as soon as Quit returns, but the delete still has to reach the
    // server, hence the wait below. Cid's lobby is the one that remains.
    EXPECT_TRUE(host->currentLobby().IsNull());
    ASSERT_TRUE(RunUntil([&] { return server->lobbies().List().size() == 1; })) << "the host's lobby is deleted";
    EXPECT_FALSE(elsewhere.IsNull());
}

TEST_F(PlayerVsPlayerLobbyManagerTest, NothingFitsACancelledOrEmptySearch) {
    auto joiner = Manager("Bea");
    EXPECT_TRUE(Await(joiner->FindLobbyAsync(450, 2, 12, {{"eu", 60}}, {})).IsNull()) << "no lobby open";
    Engine::CancellationSource cancel;
    cancel.Cancel();
    EXPECT_TRUE(Await(joiner->CreateLobbyAsync(500, 2, 3, "Mood", 12, {{"eu", 40}}, cancel.Token())).IsNull());
    EXPECT_EQ(server->lobbies().List().size(), 0u) << "a cancelled create sends nothing";
    EXPECT_TRUE(Await(joiner->WaitForOpponentAsync({})).IsNull()) << "no lobby to wait in";
}

}  // namespace
}  // namespace Kelvo::PVP
