#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
        std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        // A parameterised suite's name holds its instance's prefix and a slash.
        std::replace(suite.begin(), suite.end(), '/', '-');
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
        Configure(settings);
        server = std::make_unique<GameServer>(settings);
        ASSERT_TRUE(server->Start());
    }
    /// Changes the settings of the server the fixture starts.
    virtual void Configure(GameServerSettings& /*settings*/) {}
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

    /// A batch as the client's command buffer sends it: the entry that names `bufferId`, then each command with its
    /// fields.
    static std::string Batch(const std::string& bufferId,
                             const std::vector<std::pair<std::string, Engine::Json>>& commands) {
        Engine::Json batch = Engine::Json::Array();
        Engine::Json info = Engine::Json::Object();
        info["Item1"] = "bufferInfo";
        info["Item2"] = Engine::Json::Object();
        info["Item2"]["bufferId"] = bufferId;
        batch.Add(std::move(info));
        for (const auto& [name, fields] : commands) {
            Engine::Json command = Engine::Json::Object();
            command["Item1"] = name;
            command["Item2"] = fields;
            batch.Add(std::move(command));
        }
        return batch.Dump();
    }
    /// Sends one command in a batch of its own for the session `token`; gives the batch's result code.
    int64_t SendCommand(const std::string& token, const std::string& bufferId, const std::string& command,
                        Engine::Json fields) {
        const Engine::Json reply =
            Post("processbuffer", {{"token", token}, {"buffer0", Batch(bufferId, {{command, std::move(fields)}})}});
        return reply.Find("bfs")->Find(bufferId)->Find("id")->AsInt();
    }
    static Engine::Json Fields(const std::vector<std::pair<std::string, std::string>>& fields) {
        Engine::Json json = Engine::Json::Object();
        for (const auto& [name, value] : fields) json[name] = value;
        return json;
    }

    std::filesystem::path file;
    std::unique_ptr<GameServer> server;
};

}  // namespace Kelvo::Local
