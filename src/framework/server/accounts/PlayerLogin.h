#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {

class PersistenceModule;
class ServerModule;

/// What the device remembers of the player's logins to one server environment.
class PlayerLoginInfo : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerLoginInfo>& type) {
        type.Name("Tarnwick::Core::PlayerLoginInfo")
            .Field("token", &PlayerLoginInfo::token)
            .Field("firebaseAccountId", &PlayerLoginInfo::firebaseAccountId)
            .Field("loggedProviders", &PlayerLoginInfo::loggedProviders)
            .Field("flagData", &PlayerLoginInfo::flagData)
            .Field("registerTimestamp", &PlayerLoginInfo::registerTimestamp)
            .Field("mainTutorialFininshed", &PlayerLoginInfo::mainTutorialFininshed)
            .Property("isAlreadyRegistered", &PlayerLoginInfo::isAlreadyRegistered);
    }
    /// The game server's session token: a secret, kept only through the enciphered persistence.
    std::string token;
    /// The account-service account that `token` belongs to; null until a register or login reply names it.
    std::optional<std::string> firebaseAccountId;
    /// Provider id to the player's user id at that provider.
    std::map<std::string, std::string> loggedProviders;
    std::map<std::string, bool> flagData;
    /// Seconds since 1970 on the device's local clock when the player registered here.
    int64_t registerTimestamp = 0;
    bool mainTutorialFininshed = false;

    /// Both the session token and its account are known. Stored with the record for other readers, never read back.
    bool isAlreadyRegistered() const { return !token.empty() && firebaseAccountId && !firebaseAccountId->empty(); }
};

/// The stored login record: one login info per server-environment name, of which only the current one is used.
class PlayerLoginData : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerLoginData>& type) {
        type.Name("Tarnwick::Core::PlayerLoginData").Field("loginInfos", &PlayerLoginData::loginInfos);
    }
    void Init(std::string environment) { m_CurrentEnvironment = std::move(environment); }
    /// The current environment's info, made and put in the map when missing; never empty.
    Engine::Ref<PlayerLoginInfo> GetLogin();
    void AddLoggedProvider(const std::string& service, const std::string& value);
    void RemoveLoggedProvider(const std::string& service);

    std::map<std::string, Engine::Ref<PlayerLoginInfo>> loginInfos;

private:
    void DebugLoggedProviders();

    std::string m_CurrentEnvironment;
};

/// Loads the login record once a run and hands the same object to every user; whoever changes it saves it.
class PlayerLogin : public GameManager {
public:
    static void Describe(Engine::Type<PlayerLogin>& type) {
        type.Name("Tarnwick::Core::PlayerLogin").Base<GameManager>();
    }
    void Construct(Engine::Ref<PersistenceModule> persistenceModule, Engine::Ref<ServerModule> serverModule);
    /// For a record kept outside a scene: loads it for the named environment.
    void Load(PersistenceModule& persistenceModule, const std::string& environment);

    const Engine::Ref<PlayerLoginData>& loginData() const { return m_LoginData; }

private:
    Engine::Ref<PlayerLoginData> m_LoginData = Engine::New<PlayerLoginData>();
};

}  // namespace Tarnwick::Core
