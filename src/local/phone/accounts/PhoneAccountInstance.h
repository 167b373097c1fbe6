#pragma once
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "framework/server/accounts/service/IAccountService.h"

namespace Kelvo::Local {

class PhoneAccountService;

/// One app instance of the phone's account service: its signed-in account, the session that proves it to the
/// service, and the account as last seen.
class PhoneAccountInstance : public Engine::Object, public Tarnwick::Core::IAccountInstance {
public:
    PhoneAccountInstance(PhoneAccountService& service, std::string name);

    std::string name() const override { return m_Name; }
    Engine::Ref<Tarnwick::Core::AccountUser> currentUser() const override { return m_User; }
    Engine::Task<> SignInAnonymouslyAsync() override;
    Engine::Task<> SignInWithCredentialAsync(Engine::Ref<Tarnwick::Core::AccountCredential> credential) override;
    Engine::Task<> LinkWithCredentialAsync(Engine::Ref<Tarnwick::Core::AccountCredential> credential) override;
    Engine::Task<> UnlinkAsync(std::string providerId) override;
    Engine::Task<> UpdateProfileAsync(std::optional<std::string> displayName,
                                      std::optional<std::string> photoUrl) override;
    void SignOut() override;
    Engine::Task<std::string> GetIdTokenAsync(bool forceRefresh) override;

    /// The stored form: the account and the session, which the service enciphers.
    Engine::Json Stored() const;
    void Restore(const Engine::Json& stored, const std::string& session);
    const std::string& session() const { return m_Session; }

private:
    Engine::Task<> SignInWith(std::string call, Engine::HttpFields fields);
    Engine::HttpFields SessionFields() const;
    void TakeUser(const Engine::Json& reply);
    void RequireUser() const;
    PhoneAccountService& service() const;

    /// The service owns its instances; a manager may hold one after the service has gone.
    Engine::Weak<PhoneAccountService> m_Service;
    std::string m_Name;
    std::string m_Session;
    std::string m_IdToken;
    Engine::Ref<Tarnwick::Core::AccountUser> m_User;
};

}  // namespace Kelvo::Local
