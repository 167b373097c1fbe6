#include "framework/server/accounts/PlayerLogin.h"

#include "engine/core/Log.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/module/ServerModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(PlayerLoginInfo);
KELVO_REGISTER(PlayerLoginData);
KELVO_REGISTER(PlayerLogin);

Engine::Ref<PlayerLoginInfo> PlayerLoginData::GetLogin() {
    auto& info = loginInfos[m_CurrentEnvironment];
    if (!info) info = Engine::New<PlayerLoginInfo>();
    return info;
}

void PlayerLoginData::AddLoggedProvider(const std::string& service, const std::string& value) {
    GetLogin()->loggedProviders[service] = value;
    DebugLoggedProviders();
}

void PlayerLoginData::RemoveLoggedProvider(const std::string& service) {
    GetLogin()->loggedProviders.erase(service);
    DebugLoggedProviders();
}

void PlayerLoginData::DebugLoggedProviders() {
    std::string text;
    for (const auto& [key, value] : GetLogin()->loggedProviders) {
        if (!text.empty()) text += "\n";
        text += "key: " + key + " value: " + value;
    }
    Engine::Log::Debug("Logged providers \n{}", text);
}

void PlayerLogin::Construct(Engine::Ref<PersistenceModule> persistenceModule, Engine::Ref<ServerModule> serverModule) {
    Load(*persistenceModule, serverModule->enviroment() ? serverModule->enviroment()->name : std::string());
}

void PlayerLogin::Load(PersistenceModule& persistenceModule, const std::string& environment) {
    m_LoginData = persistenceModule.Load<PlayerLoginData>();
    m_LoginData->Init(environment);
}

}  // namespace Tarnwick::Core
