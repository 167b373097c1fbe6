#pragma once
#include <filesystem>
#include <memory>

#include "engine/assets/ContentIndex.h"
#include "framework/config/ConfigModuleFixture.h"
#include "framework/server/requests/GetDataServerActionNew.h"
#include "framework/server/requests/LoginServerAction.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/config/BuiltInSheets.h"
#include "local/server/config/SheetStore.h"

namespace LocalConfigTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

constexpr const char* kKey = "sheet test identity key";

/// The client's configuration module against the real local server, both over the probe sheets of one content
/// tree; the server keeps its database in a file, so that a second connection can edit its sheets.
class LocalConfigTest : public ConfigTests::ConfigModuleTest {
protected:
    void SetUp() override {
        ConfigModuleTest::SetUp();
        file = content->root() / "server.db";
        UseBuiltIns();
    }
    void TearDown() override {
        game.reset();
        Kelvo::Local::BuiltInSheets::Use({});
        ConfigModuleTest::TearDown();
    }
    /// The server serves the content tree's sheets as they stand now.
    void UseBuiltIns() {
        Engine::ContentIndex index;
        index.Build({content->root()});
        Kelvo::Local::BuiltInSheets::Use(std::make_shared<const Kelvo::Local::BuiltInSheets>(index));
    }
    void StartGameServer() {
        Kelvo::Local::GameServerSettings settings;
        settings.databaseFile = file;
        settings.identityKey = kKey;
        game = std::make_unique<Kelvo::Local::GameServer>(settings);
        ASSERT_TRUE(game->Start());
    }
    /// Requests go to the local server from now on; a fresh start of the client's modules points elsewhere.
    void UseGameServer() { UseRealServer(game->address()); }
    /// Edits a sheet as the server's operator would, through a connection of its own.
    int64_t EditServerSheet(const std::string& name, const SheetData& data, const std::string& variant = "base") {
        Kelvo::Local::GameDatabase database(file);
        Kelvo::Local::SheetStore store(database);
        return store.Edit(variant, name, data);
    }
    /// Signs in through the client's own request and sends the session token with every later request.
    void SignIn() {
        UseGameServer();
        auto action = New<RegisterOrLoginServerAction>(Kelvo::Local::IdentityToken::Issue(kKey, "sheets"), "en");
        Send(action);
        ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        ASSERT_TRUE(action->serverResult());
        token = action->serverResult()->token;
        module->headers.push_back([this]() -> std::optional<std::pair<std::string, std::string>> {
            return std::pair<std::string, std::string>("token", token);
        });
    }
    /// One player-data request; gives the sheets its reply carried.
    std::vector<std::string> LoadPlayerData() {
        UseGameServer();
        auto action =
            New<GetDataServerActionNew<GetDataServerResult>>(config, object->GetComponent<PersistenceModule>(), module);
        Send(action);
        EXPECT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
        std::vector<std::string> names;
        if (action->serverResult() && action->serverResult()->sheets)
            for (const auto& sheet : *action->serverResult()->sheets) names.push_back(sheet->sheetId);
        return names;
    }

    std::filesystem::path file;
    std::unique_ptr<Kelvo::Local::GameServer> game;
    std::string token;
};

}  // namespace LocalConfigTests
