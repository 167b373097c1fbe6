/*
 * Runs the lobby client against a live local server, from the anonymous sign-in to the deletion of
 * a lobby. Each client stands for one player and has to sign in before its other requests are
 * accepted. Await yields the result of a request that should succeed, and Refusal the reason of
 * one that should fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "../LoopedServerFixture.h"
#include "engine/net/lobby/LobbyClient.h"
#include "engine/net/lobby/LobbyServiceError.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

class LobbyClientTest : public LoopedServerFixture {
protected:
    Engine::Ref<Engine::LobbyClient> Client(const std::string& secret = "") {
        auto client = Engine::New<Engine::LobbyClient>();
        client->SetServiceUrl(server->address());
        client->SetSecret(secret);
        return client;
    }
    /// The refusal's reason, or "" when the request went through.
    template <class T>
    std::string Refusal(Engine::Task<T> task) {
        // The task finishes while RunUntil turns the loop, so Result is asked for only afterwards.
        // Result rethrows a failure; an error of another type than LobbyServiceError is not caught
        // here and fails the test.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        try {
            task.Result();
        } catch (const Engine::LobbyServiceError& error) {
            return error.reason();
        }
        return "";
    }
};

TEST_F(LobbyClientTest, AnAnonymousPlayerKeepsItsIdOpensALobbyThatAnotherFindsAndJoins) {
    auto host = Client();
    EXPECT_EQ(Refusal(host->CreateLobbyAsync(Json::Object())), "Unauthorized") << "before the sign-in";
    const std::string hostId = Await(host->SignInAnonymouslyAsync());
    // The secret is read after the host's sign-in and is what carries the identity to a second
    // client.
    auto again = Client(host->secret());
    EXPECT_EQ(Await(again->SignInAnonymouslyAsync()), hostId) << "the same secret, the same player";

    const Json created = Await(host->CreateLobbyAsync(Json::Parse(
        R"({"name":"abc,eu,","maxPlayers":2,"data":{"day":{"value":"12","visibility":"public","index":"N4"}}})")));
    auto guest = Client();
    const std::string guestId = Await(guest->SignInAnonymouslyAsync());
    EXPECT_NE(guestId, hostId);
    // The lobby published its day, "12", under the index N4, and the filter names that index and
    // not the entry "day".
    Json found = Await(guest->QueryLobbiesAsync(Json::Parse(R"({"filters":[{"field":"N4","op":"EQ","value":"12"}]})")));
    ASSERT_EQ(found["results"].size(), 1u);
    Json request = Json::Object();
    request["lobbyId"] = found["results"][0]["id"];
    Json joined = Await(guest->JoinLobbyAsync(request));
    // The host holds seat 0, so the player who joins appears at index 1.
    EXPECT_EQ(joined["players"][1]["id"].AsString(), guestId);

    Await(host->SendHeartbeatAsync(created.Find("id")->AsString()));
    // The guest tries first, while the lobby still exists; after the host's deletion the reason
    // would be LobbyNotFound.
    EXPECT_EQ(Refusal(guest->DeleteLobbyAsync(created.Find("id")->AsString())), "Forbidden");
    Await(host->DeleteLobbyAsync(created.Find("id")->AsString()));
    EXPECT_EQ(Refusal(guest->GetLobbyAsync(created.Find("id")->AsString())), "LobbyNotFound");
}

}  // namespace
}  // namespace Kelvo::Local
