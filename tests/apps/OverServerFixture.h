/*
 * Puts a real GameServer behind the scripted HTTP server that the program's tests use. SetUp
 * starts it, scripts the account service's sign-in reply and sets a handler that passes requests
 * on through Forward. Tests start the program themselves, then reach its components through
 * Manager and change stored sections through Give.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/login/StartUpFixture.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/players/PlayerSections.h"

namespace OverServerTests {
using namespace Kelvo;
using Engine::Json;
using Engine::Ref;
using Engine::Testing::TestHttpServer;
using StartUpTests::StartUpTest;

/// The shipped program from its core scene on, signed in to the local game server over loopback HTTP, on a
/// database file that the test can give the player resources in.
class OverServerTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        Local::GameServerSettings settings;
        settings.databaseFile = data.path() / "game.db";
        // The token issued below needs this same key. The alliance tests repeat the text when they
        // sign in other players, so the two must change together.
        settings.identityKey = "over server key";
        local = std::make_unique<Local::GameServer>(settings);
        ASSERT_TRUE(local->Start());
        const std::string idToken = Local::IdentityToken::Issue(settings.identityKey, "acc-1");
        Script("accountservice/user", [idToken] {
            return TestHttpServer::Reply{
                200, R"({"id":1,"idToken":")" + idToken + R"(","user":{"userId":"acc-1","providers":[]}})"};
        });
        forward = [this](const TestHttpServer::Request& request) {
            return TestHttpServer::Reply{200, Forward(request)};
        };
    }
    void TearDown() override {
        // The base is torn down while the server still stands, because the forward handler uses
        // local's address whenever it is called.
        StartUpTest::TearDown();
        local.reset();
    }
    std::string Forward(const TestHttpServer::Request& request) {
        Engine::HttpClient client;
        std::optional<std::string> body;
        client.Send(
            Engine::HttpRequest::PostForm(local->address() + request.path, Engine::UrlForm::Decode(request.body)),
            [&](const Engine::HttpResponse& response) { body = response.body; });
        // Polling is what delivers the reply, so the loop runs until the callback fills body or
        // ten seconds have passed; after that the result is an empty string.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !body && std::chrono::steady_clock::now() < until;) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return body.value_or("");
    }
    /// Starts the program again and waits for the roster built from the server's reply.
    void Restart() {
        Start();
        // The order of the checks matters: each object is tested before it is used, as none may
        // exist in the first frames.
        ASSERT_TRUE(RunUntil([this] {
            return playerManager() && playerManager()->playerDataLoaded() && Manager<HeroManager>("Heroes") &&
                   Manager<HeroManager>("Heroes")->heroesAreCreated();
        }));
    }
    template <class T>
    Ref<T> Manager(const char* object) const {
        // An unknown object gives a null Ref, which lets Restart poll for the hero manager.
        auto found = Engine::GameObject::Find(object);
        return found ? found->GetComponent<T>() : Ref<T>();
    }
    /// Changes a member of one of the player's stored sections.
    void Give(const std::string& section, const std::function<void(Json&)>& change) {
        // Opens the server's database file a second time. The player's id comes from the running
        // program, so its player data must be loaded first; a section not stored yet starts as an
        // empty object.
        Local::GameDatabase database(data.path() / "game.db");
        const std::string playerId = playerManager()->data()->raw().playerId;
        Json record = Local::PlayerSections::Read(database, playerId, section).value_or(Json::Object());
        change(record);
        Local::PlayerSections::Write(database, playerId, section, record);
    }

    std::unique_ptr<Local::GameServer> local;
};

}  // namespace OverServerTests
