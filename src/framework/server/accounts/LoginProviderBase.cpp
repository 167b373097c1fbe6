#include "framework/server/accounts/LoginProviderBase.h"

#include "engine/core/Log.h"
#include "framework/core/persistence/PersistenceModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(LoginProviderBase);

void LoginProviderBase::Construct(Engine::Ref<PlayerLogin> playerLogin,
                                  Engine::Ref<PersistenceModule> persistenceModule) {
    m_Login = std::move(playerLogin);
    m_PersistenceModule = std::move(persistenceModule);
}

std::optional<std::string> LoginProviderBase::userId() {
    auto info = m_Login->loginData()->GetLogin();
    auto found = info->loggedProviders.find(providerId());
    if (found == info->loggedProviders.end()) return std::nullopt;
    return found->second;
}

void LoginProviderBase::SubscribeLogged(const void* owner, LoggedHandler handler) {
    auto next = std::make_shared<Handlers>(*m_Logged);
    next->emplace_back(owner, std::move(handler));
    m_Logged = std::move(next);
}

void LoginProviderBase::UnsubscribeLogged(const void* owner) {
    auto next = std::make_shared<Handlers>(*m_Logged);
    std::erase_if(*next, [owner](const auto& entry) { return entry.first == owner; });
    m_Logged = std::move(next);
}

void LoginProviderBase::StoreEntry(const std::string& id) {
    m_Login->loginData()->AddLoggedProvider(providerId(), id);
    SaveLoginData();
}

void LoginProviderBase::RemoveEntry() {
    m_Login->loginData()->RemoveLoggedProvider(providerId());
    SaveLoginData();
}

void LoginProviderBase::SaveLoginData() { m_PersistenceModule->Save(*m_Login->loginData()); }

void LoginProviderBase::RaiseLogged(const std::string& id) {
    const auto handlers = m_Logged;
    for (const auto& [owner, handler] : *handlers) {
        try {
            handler(id);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "a Logged handler of " + providerId());
        }
    }
}

}  // namespace Tarnwick::Core
