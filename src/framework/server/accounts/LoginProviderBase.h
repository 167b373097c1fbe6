#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "framework/server/accounts/PlayerLogin.h"

namespace Tarnwick::Core {

/// What every login provider shares: its entry in the login record, saved at once when it changes, and the
/// `Logged` handlers, of which a failing one is logged and does not stop the others.
class LoginProviderBase : public Engine::Component, public ILoginProvider {
public:
    static void Describe(Engine::Type<LoginProviderBase>& type) {
        type.Name("Tarnwick::Core::LoginProviderBase").Base<Engine::Component>().Interface<ILoginProvider>();
    }
    void Construct(Engine::Ref<PlayerLogin> playerLogin, Engine::Ref<PersistenceModule> persistenceModule);

    bool isLogged() override { return userId().has_value(); }
    std::optional<std::string> userId() override;
    void SubscribeLogged(const void* owner, LoggedHandler handler) override;
    void UnsubscribeLogged(const void* owner) override;
    /// Starts `LoginAsync` without waiting for it.
    void BeginLogin() { LoginAsync().Forget(); }

protected:
    void StoreEntry(const std::string& id);
    void RemoveEntry();
    void RaiseLogged(const std::string& id);

private:
    using Handlers = std::vector<std::pair<const void*, LoggedHandler>>;

    void SaveLoginData();

    Engine::Ref<PlayerLogin> m_Login;
    Engine::Ref<PersistenceModule> m_PersistenceModule;
    /// Replaced as a whole, so that a handler may subscribe or unsubscribe while the list is being called.
    std::shared_ptr<const Handlers> m_Logged = std::make_shared<const Handlers>();
};

}  // namespace Tarnwick::Core
