#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"
#include "framework/server/consent/GDPRModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/services/FirebaseServiceLoader.h"
#include "local/phone/accounts/PhoneAccountService.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"
#include "local/phone/services/PhonePlatformServices.h"

namespace PhoneTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// The player of a player-data reply.
class PlayerDataProbe : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerDataProbe>& type) {
        type.Name("PhoneTests::PlayerDataProbe").Field("playerId", &PlayerDataProbe::playerId);
    }
    std::string playerId;
};

/// The reply of a request of the client's own, with the members it reads.
class ClientReply : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<ClientReply>& type) {
        type.Name("PhoneTests::ClientReply").Base<DatabaseResultObject>().Field("playerData", &ClientReply::playerData);
    }
    Ref<PlayerDataProbe> playerData;
};

class ClientAction : public ServerActionOf<ClientReply> {
public:
    static void Describe(Engine::Type<ClientAction>& type) {
        type.Name("PhoneTests::ClientAction").Base<ServerAction>();
    }
    ClientAction() = default;
    explicit ClientAction(std::string endpoint) : m_Endpoint(std::move(endpoint)) {}
    std::string id() const override { return m_Endpoint; }
    bool sendBuffer() const override { return false; }
    void OnSuccess() override {}

private:
    std::string m_Endpoint;
};

/// One device with its own data folder: the platform services, the account service's client, a Play Games stand-in
/// with two local identities, the consent and authentication modules and the server module. It gives consent,
/// signs in, registers with the game server and loads the player, as the game's start-up will.
class ScriptedClient {
public:
    ScriptedClient(Engine::FrameLoop& loop, std::filesystem::path folder, std::string serverUrl,
                   std::string identityKey);
    ~ScriptedClient();

    /// Makes this device's preferences the ones that records are kept in.
    void UsePreferences() { RecordStore::Use(m_Preferences.get()); }
    void GiveConsent() { gdpr->GiveConsent(7); }
    /// Posts a request with the session token and gives its finished action.
    Ref<ClientAction> Request(const std::string& endpoint, FormData fields = {});
    /// Registers the primary account with the game server through the framework's request and keeps the session
    /// token; gives the reply's code.
    int Register();
    /// The player of "getplayerdata"; empty when the request failed.
    std::string LoadPlayer();
    const Ref<PlayerLoginInfo> login() const { return playerLogin->loginData()->GetLogin(); }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Preferences> m_Preferences;
    Ref<Engine::GameObject> object;
    Ref<PersistenceModule> persistence;
    Ref<ServerModule> server;
    Ref<PlayerLogin> playerLogin;
    Ref<Kelvo::Local::PhonePlatformServices> platform;
    Ref<Kelvo::Local::PhoneAccountService> accounts;
    Ref<Kelvo::Local::PhoneSocialPlatform> playGames;
    Ref<FirebaseServiceLoader> loader;
    Ref<PlayGamesLoginProvider> provider;
    Ref<Authentication> authentication;
    Ref<GDPRModule> gdpr;
    /// The texts of the server errors shown so far.
    std::vector<std::string> errors;
    bool giveUpOnErrors = true;
    /// Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int limit = 3000);
    /// Runs a task to its end and gives its value.
    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

private:
    Engine::FrameLoop& m_Loop;
    Engine::Disposable m_Errors;
};

}  // namespace PhoneTests
