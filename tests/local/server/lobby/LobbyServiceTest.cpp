/*
 * Checks the lobby rules directly on the service object, without a network, and then the text
 * requests that wrap it. Time is a plain number that the tests move forward, so lobbies expire
 * without waiting. Open creates a two-seat lobby, Found gives the names a query returns in their
 * order, and Refusal turns a LobbyError into its status code. The last test goes through
 * LobbyRequest, where a secret in the body says who is asking and errors come back as a status and
 * a JSON body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "local/server/lobby/LobbyError.h"
#include "local/server/lobby/LobbyRequests.h"
#include "local/server/lobby/LobbyService.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

class LobbyServiceTest : public ::testing::Test {
protected:
    /// A two-seat lobby of the host with its power in N1, its version in S1 and the host's pings for members.
    Json Open(const std::string& host, const std::string& name, int power, const std::string& version = "1.0") {
        // The pings are JSON text inside a JSON string, hence the escaped quotes; a reader gets
        // them back as the text {"eu":40}.
        return lobbies.Create(host, Json::Parse(R"({"name":")" + name + R"(","maxPlayers":2,"data":{
            "teamPower":{"value":")" + std::to_string(power) +
                                                R"(","visibility":"public","index":"N1"},
            "version":{"value":")" + version + R"(","visibility":"public","index":"S1"}},
            "player":{"data":{"Pings":{"value":"{\"eu\":40}","visibility":"member"}}}})"));
    }
    std::vector<std::string> Found(const std::string& filters) {
        std::vector<std::string> names;
        const Json reply = lobbies.Query("joiner", Json::Parse(R"({"count":100,"filters":)" + filters + "}"));
        for (const Json& lobby : reply.Find("results")->items()) names.push_back(lobby.Find("name")->AsString());
        return names;
    }
    // Gives 0 when nothing is thrown, so a request wrongly allowed shows up as 0 against the
    // expected status. Other exceptions pass through and fail the test.
    static int Refusal(const std::function<void()>& request) {
        try {
            request();
        } catch (const LobbyError& error) {
            return error.status();
        }
        return 0;
    }

    // The service reads this through its lambda, so a test that changes it changes the service's
    // time, in seconds. It is declared before lobbies so that it has its value when the service is
    // constructed.
    double now = 1000;
    LobbyService lobbies{[this] { return now; }};
};

TEST_F(LobbyServiceTest, QueriesFilterOnIndexedSlotsOldestFirstAndSkipFullLobbies) {
    Open("a", "weak,eu,", 100);
    Open("b", "strong,us,", 900);
    Open("c", "old,eu,", 500, "0.9");
    EXPECT_EQ(Found(R"([])"), (std::vector<std::string>{"weak,eu,", "strong,us,", "old,eu,"}));
    // All filters must hold: the power of 100 fails the first, and version 0.9 fails the second
    // despite its power of 500.
    EXPECT_EQ(Found(R"([{"field":"N1","op":"GE","value":"200"},{"field":"S1","op":"EQ","value":"1.0"}])"),
              (std::vector<std::string>{"strong,us,"}));
    // N1 is compared as a number: 500 is below 1000, while as text "500" would sort after "1000"
    // and the old lobby would be lost.
    EXPECT_EQ(Found(R"([{"field":"N1","op":"LT","value":"1000"},{"field":"Name","op":"CONTAINS","value":"eu,"}])"),
              (std::vector<std::string>{"weak,eu,", "old,eu,"}));
    EXPECT_EQ(Found(R"([{"field":"N1","op":"GT","value":"9e9"}])"), std::vector<std::string>{});

    // A count of 1 returns just the oldest match, the weak lobby, which the joiner then enters and
    // fills.
    Json first = lobbies.Query("joiner", Json::Parse(R"({"count":1})"))["results"][0];
    EXPECT_FALSE(first["players"][0].Contains("data")) << "a member's entries are for the lobby's members";
    Json joined = lobbies.Join("joiner", Json::Parse(R"({"lobbyId":")" + first["id"].AsString() + R"("})"));
    EXPECT_EQ(joined["players"][0]["data"]["Pings"]["value"].AsString(), R"({"eu":40})");
    EXPECT_EQ(Found(R"([])"), (std::vector<std::string>{"strong,us,", "old,eu,"})) << "the joined lobby is full";
    // A filter on a field the service does not know is an error, not a query that finds nothing.
    EXPECT_EQ(Refusal([&] { Found(R"([{"field":"N9","op":"EQ","value":"1"}])"); }), 400);
}

TEST_F(LobbyServiceTest, OnlyTheHostKeepsALobbyAliveOrDeletesItAndAPlayerUpdatesOnlyItself) {
    const std::string id = Open("host", "room,eu,", 100)["id"].AsString();
    lobbies.Join("guest", Json::Parse(R"({"lobbyId":")" + id + R"("})"));
    EXPECT_EQ(Refusal([&] { lobbies.Heartbeat("guest", id); }), 403);
    EXPECT_EQ(Refusal([&] { lobbies.Delete("guest", id); }), 403);
    // The caller is the guest but the playerId is the host's, so the update is refused; the host's
    // own update below goes through.
    EXPECT_EQ(Refusal([&] {
                  lobbies.UpdatePlayer("guest", Json::Parse(R"({"lobbyId":")" + id +
                                                            R"(","playerId":"host","connectionInfo":"evil=eu"})"));
              }),
              403);
    lobbies.UpdatePlayer("host",
                         Json::Parse(R"({"lobbyId":")" + id + R"(","playerId":"host","connectionInfo":"r=eu"})"));
    EXPECT_EQ(lobbies.Get("guest", id)["players"][0]["connectionInfo"].AsString(), "r=eu");
    // Host and guest hold both seats, so a third player meets a conflict.
    EXPECT_EQ(Refusal([&] { lobbies.Join("third", Json::Parse(R"({"lobbyId":")" + id + R"("})")); }), 409);

    // Opened at 1000, the lobby gets its heartbeat at 1029 and lives until 1059. It is still there
    // at 1058, past the first limit of 1030, and gone at 1060. The guest's Get at 1058 did not
    // extend it.
    now += 29;
    lobbies.Heartbeat("host", id);
    now += 29;
    EXPECT_NO_THROW(lobbies.Get("guest", id)) << "each heartbeat gives another 30 s";
    now += 2;
    EXPECT_EQ(Refusal([&] { lobbies.Get("guest", id); }), 404) << "gone without a heartbeat for 30 s";

    const std::string again = Open("host", "again,eu,", 100)["id"].AsString();
    lobbies.Delete("host", again);
    // The list is empty because the first lobby has expired and the second was deleted.
    EXPECT_EQ(lobbies.List().size(), 0u);
}

TEST_F(LobbyServiceTest, TheSameSecretSignsInAsTheSamePlayerAndRefusalsComeAsTheServicesOwnError) {
    // A sign-in without a secret creates a player and returns the secret to keep; sending it back
    // gives the same playerId, and leaving it out gives a new one.
    Json first = Json::Parse(LobbyRequest(lobbies, "signin", "{}").body);
    const std::string secret = first["secret"].AsString();
    Json again = Json::Parse(LobbyRequest(lobbies, "signin", R"({"secret":")" + secret + R"("})").body);
    EXPECT_EQ(again["playerId"], first["playerId"]);
    EXPECT_NE(Json::Parse(LobbyRequest(lobbies, "signin", "{}").body)["playerId"], first["playerId"]);

    // The body holds no secret, so the request is turned away before a lobby is made.
    const FormReply unsigned_ = LobbyRequest(lobbies, "create", R"({"name":"x"})");
    EXPECT_EQ(unsigned_.status, 401);
    EXPECT_EQ(Json::Parse(unsigned_.body)["lobbyError"]["reason"].AsString(), "Unauthorized");
    // The body names no host; the hostId comes from the player the secret belongs to.
    const FormReply created = LobbyRequest(lobbies, "create", R"({"secret":")" + secret + R"(","name":"mine,eu,"})");
    EXPECT_EQ(Json::Parse(created.body)["hostId"], first["playerId"]);
    EXPECT_EQ(LobbyRequest(lobbies, "get", R"({"secret":")" + secret + R"(","lobbyId":"none"})").status, 404);
    // Text that does not parse is answered with status 400, and no exception reaches the caller.
    EXPECT_EQ(LobbyRequest(lobbies, "create", "not json").status, 400);
}

}  // namespace
}  // namespace Kelvo::Local
