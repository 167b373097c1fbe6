/*
 * Carries out sign-in, linking, profile changes and sign-out for one named instance by sending
 * form fields through the owning service and taking the account out of the reply. The account, its
 * session and a cached id token are kept here. Whenever the account is taken over or dropped, the
 * instance asks the service to save, and the service then reads the account and session back from
 * its instances, so both must be up to date before that request.
 */
#include "local/phone/accounts/PhoneAccountInstance.h"

#include "engine/core/Log.h"
#include "local/phone/accounts/PhoneAccountService.h"

namespace Kelvo::Local {

using Tarnwick::Core::AccountServiceError;

namespace {

// Reads both service replies and the stored form, so the two share one layout. A photo that is
// missing or null leaves `photoUrl` unset.
Engine::Ref<Tarnwick::Core::AccountUser> ReadUser(const Engine::Json& json) {
    auto user = Engine::New<Tarnwick::Core::AccountUser>();
    user->userId = json.Find("userId")->AsString();
    if (const Engine::Json* name = json.Find("displayName")) user->displayName = name->AsString();
    if (const Engine::Json* photo = json.Find("photoUrl"); photo && !photo->IsNull())
        user->photoUrl = photo->AsString();
    if (const Engine::Json* providers = json.Find("providers"))
        for (const Engine::Json& entry : providers->items())
            user->providerData.push_back({entry.Find("providerId")->AsString(), entry.Find("userId")->AsString(), ""});
    return user;
}

// Uses the keys that ReadUser expects, so a saved account comes back on restore. An unset photo is
// left out, not written as an empty string.
Engine::Json WriteUser(const Tarnwick::Core::AccountUser& user) {
    Engine::Json json = Engine::Json::Object();
    json["userId"] = user.userId;
    json["displayName"] = user.displayName;
    if (user.photoUrl) json["photoUrl"] = *user.photoUrl;
    Engine::Json providers = Engine::Json::Array();
    for (const auto& entry : user.providerData) {
        Engine::Json item = Engine::Json::Object();
        item["providerId"] = entry.providerId;
        item["userId"] = entry.userId;
        providers.Add(std::move(item));
    }
    json["providers"] = std::move(providers);
    return json;
}

Engine::HttpFields CredentialFields(const Tarnwick::Core::AccountCredential& credential) {
    return {{"provider", credential.providerId}, {"proof", credential.secret}, {"nonce", credential.nonce}};
}

}  // namespace

PhoneAccountInstance::PhoneAccountInstance(PhoneAccountService& service, std::string name)
    : m_Service(&service), m_Name(std::move(name)) {}

// Throws once the service has been destroyed, which is possible because the instance holds it only
// weakly.
PhoneAccountService& PhoneAccountInstance::service() const {
    auto service = m_Service.Lock();
    if (!service) throw AccountServiceError(17020, "the account service has gone");
    return *service;
}

// The session is not in this result: SaveState adds it in enciphered form. With nobody signed in
// the object is empty.
Engine::Json PhoneAccountInstance::Stored() const {
    Engine::Json json = Engine::Json::Object();
    if (m_User) json["user"] = WriteUser(*m_User);
    return json;
}

void PhoneAccountInstance::Restore(const Engine::Json& stored, const std::string& session) {
    const Engine::Json* user = stored.Find("user");
    // An account is of no use without the session that proves it, so the instance stays signed out
    // unless both are there.
    if (!user || session.empty()) return;
    m_User = ReadUser(*user);
    m_Session = session;
}

Engine::HttpFields PhoneAccountInstance::SessionFields() const {
    // Must come first, as the next line reads the account. Callers thus fail with 17011 before
    // anything is sent.
    RequireUser();
    return {{"account", m_User->userId}, {"session", m_Session}};
}

void PhoneAccountInstance::RequireUser() const {
    if (!m_User) throw AccountServiceError(17011, "nobody is signed in on instance " + m_Name);
}

// A reply without an account keeps the current one, but the state is saved all the same.
void PhoneAccountInstance::TakeUser(const Engine::Json& reply) {
    if (const Engine::Json* user = reply.Find("user")) m_User = ReadUser(*user);
    service().SaveState();
}

// The parameters are taken by value because the coroutine goes on after its caller's arguments may
// be gone.
Engine::Task<> PhoneAccountInstance::SignInWith(std::string call, Engine::HttpFields fields) {
    const Engine::Json reply = co_await service().Call(call, std::move(fields));
    // Only a sign-in that succeeded, with a session and its account, replaces the account signed in here.
    const Engine::Json* session = reply.Find("session");
    if (!session || !reply.Find("user"))
        throw AccountServiceError(17020, "the account service answered " + call + " without a session");
    // Set before TakeUser, which saves: the other order would store the new account with the old
    // session.
    m_Session = session->AsString();
    // The cached token belongs to the account before; left in place, GetIdTokenAsync(false) would
    // hand it out for the new one.
    m_IdToken.clear();
    TakeUser(reply);
    Engine::Log::Info("#Accounts# instance {} signed in as {}", m_Name, m_User->userId);
}

Engine::Task<> PhoneAccountInstance::SignInAnonymouslyAsync() { return SignInWith("signup", {}); }

Engine::Task<> PhoneAccountInstance::SignInWithCredentialAsync(
    Engine::Ref<Tarnwick::Core::AccountCredential> credential) {
    return SignInWith("signin", CredentialFields(*credential));
}

Engine::Task<> PhoneAccountInstance::LinkWithCredentialAsync(
    Engine::Ref<Tarnwick::Core::AccountCredential> credential) {
    // The session fields name the account to change; the credential's provider, proof and nonce
    // are then added to the same form.
    auto fields = SessionFields();
    for (auto& field : CredentialFields(*credential)) fields.push_back(std::move(field));
    TakeUser(co_await service().Call("link", std::move(fields)));
}

Engine::Task<> PhoneAccountInstance::UnlinkAsync(std::string providerId) {
    auto fields = SessionFields();
    fields.emplace_back("provider", providerId);
    TakeUser(co_await service().Call("unlink", std::move(fields)));
}

Engine::Task<> PhoneAccountInstance::UpdateProfileAsync(std::optional<std::string> displayName,
                                                        std::optional<std::string> photoUrl) {
    auto fields = SessionFields();
    // Only the values given are sent, so an absent one is not mentioned to the service, while an
    // empty string is sent as a value.
    if (displayName) fields.emplace_back("displayName", *displayName);
    if (photoUrl) fields.emplace_back("photoUrl", *photoUrl);
    TakeUser(co_await service().Call("profile", std::move(fields)));
}

void PhoneAccountInstance::SignOut() {
    if (!m_User) return;
    // The fields are built here, while the account and session still exist. The answer is not
    // awaited, so the player is signed out locally whatever the service replies.
    service().Call("signout", SessionFields()).Forget();
    m_User.Reset();
    m_Session.clear();
    m_IdToken.clear();
    // With no account left, this instance drops out of the saved file and stays signed out after a
    // restart.
    service().SaveState();
}

Engine::Task<std::string> PhoneAccountInstance::GetIdTokenAsync(bool forceRefresh) {
    // The cached token is returned without a call. It is not stored on disk, so the first request
    // after a restart asks the service.
    if (!m_IdToken.empty() && !forceRefresh) co_return m_IdToken;
    const Engine::Json reply = co_await service().Call("user", SessionFields());
    m_IdToken = reply.Find("idToken")->AsString();
    // The same reply may carry the account, so fetching a token also refreshes the profile.
    TakeUser(reply);
    co_return m_IdToken;
}

}  // namespace Kelvo::Local
