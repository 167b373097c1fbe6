#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

namespace Kelvo::Local {

/// A local server on a database file of its own, spoken to with plain form posts over real HTTP.
class LocalServerFixture : public ::testing::Test {
public:
    /// The identity key the fixture's server checks ID tokens with.
    static constexpr const char* kKey = "test identity key";

protected:
    void SetUp() override {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        file = std::filesystem::temp_directory_path() / ("kelvo-" + suite + "-" + std::to_string(::getpid()) + ".db");
        Clean();
        Restart();
    }
    void TearDown() override {
        server.reset();
        Clean();
    }
    void Clean() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }
    void Restart() {
        server.reset();
        GameServerSettings settings;
        settings.databaseFile = file;
        settings.identityKey = kKey;
        server = std::make_unique<GameServer>(settings);
        ASSERT_TRUE(server->Start());
    }
    /// The reply's status and body; status 0 when no reply came.
    Engine::HttpResponse PostRaw(const std::string& path, const Engine::HttpFields& fields) {
        Engine::HttpClient client;
        std::optional<Engine::HttpResponse> result;
        client.Send(Engine::HttpRequest::PostForm(server->address() + path, fields),
                    [&](const Engine::HttpResponse& response) { result = response; });
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !result && std::chrono::steady_clock::now() < until;) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result.value_or(Engine::HttpResponse{});
    }
    Engine::Json Post(const std::string& endpoint, const Engine::HttpFields& fields) {
        return Engine::Json::Parse(PostRaw("/0-1-0/" + endpoint, fields).body);
    }
    /// Registers or finds the account's player; gives the session token.
    std::string SignIn(const std::string& account) {
        Engine::Json reply =
            Post("registerorlogin", {{"password", "tenmokul"}, {"firebaseToken", IdentityToken::Issue(kKey, account)}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        return reply.Find("token") ? reply.Find("token")->AsString() : "";
    }

    std::filesystem::path file;
    std::unique_ptr<GameServer> server;
};

}  // namespace Kelvo::Local
