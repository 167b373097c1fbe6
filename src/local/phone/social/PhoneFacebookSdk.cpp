#include "local/phone/social/PhoneFacebookSdk.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "local/phone/PhoneLater.h"
#include "local/server/accounts/AccountService.h"

namespace Kelvo::Local {

using Tarnwick::Core::SDKProviders::FacebookAccessToken;
using Tarnwick::Core::SDKProviders::FacebookAppLinkResult;
using Tarnwick::Core::SDKProviders::FacebookLoginResult;

PhoneFacebookSdk::PhoneFacebookSdk(std::string providerId, std::vector<LocalIdentity> identities,
                                   std::string identityKey, std::filesystem::path stateFile)
    : m_ProviderId(std::move(providerId)),
      m_Identities(std::move(identities)),
      m_IdentityKey(std::move(identityKey)),
      m_StateFile(std::move(stateFile)) {
    std::ifstream file(m_StateFile);
    std::getline(file, m_LoggedIn);
}

void PhoneFacebookSdk::Init(std::function<void()> completed, std::function<void(bool isGameShown)> /*hideGame*/) {
    ++m_Initializations;
    const bool fails = std::exchange(m_FailStart, false);
    PhoneLater(this, [this, completed, fails] {
        m_Initialized = !fails;
        completed();
    }).Forget();
}

void PhoneFacebookSdk::GetAppLink(std::function<void(const FacebookAppLinkResult& result)> done) {
    auto error = std::exchange(m_AppLinkError, std::nullopt);
    PhoneLater(this, [done, error] { done(FacebookAppLinkResult{error, ""}); }).Forget();
}

void PhoneFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, LoginCallback done) {
    if (m_PendingLogin) Cancel();
    m_PendingLogin = std::move(done);
    Engine::Log::Info("#Phone# {} offers {} identities", m_ProviderId, m_Identities.size());
}

bool PhoneFacebookSdk::Choose(const std::string& userId) {
    if (!Offers(m_Identities, userId) || !m_PendingLogin) return false;
    m_LoggedIn = userId;
    Engine::AtomicFile::Write(m_StateFile, m_LoggedIn);
    auto done = std::exchange(m_PendingLogin, {});
    auto token = CurrentAccessToken();
    PhoneLater(this, [done, token] { done(FacebookLoginResult{"", token}); }).Forget();
    return true;
}

void PhoneFacebookSdk::Cancel() {
    auto done = std::exchange(m_PendingLogin, {});
    if (!done) return;
    PhoneLater(this, [done] { done(FacebookLoginResult{"", std::nullopt}); }).Forget();
}

void PhoneFacebookSdk::LogOut() {
    m_LoggedIn.clear();
    Engine::AtomicFile::Write(m_StateFile, m_LoggedIn);
}

std::optional<FacebookAccessToken> PhoneFacebookSdk::CurrentAccessToken() const {
    if (m_LoggedIn.empty()) return std::nullopt;
    return FacebookAccessToken{AccountService::IssueProviderProof(m_IdentityKey, m_ProviderId, m_LoggedIn), m_LoggedIn};
}

}  // namespace Kelvo::Local
