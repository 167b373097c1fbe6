/*
 * Plays the login and start-up of a social network, with each answer delivered through
 * `PhoneLater` and not inside the call that asked. A login is a stored callback:
 * `LogInWithReadPermissions` opens it, and `Choose` or `Cancel` takes it out and answers it once.
 * The remembered identity alone decides who is logged in.
 */
#include "local/phone/social/PhoneFacebookSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "local/phone/PhoneLater.h"

namespace Kelvo::Local {

using Tarnwick::Core::SDKProviders::FacebookAccessToken;
using Tarnwick::Core::SDKProviders::FacebookAppLinkResult;
using Tarnwick::Core::SDKProviders::FacebookLoginResult;

PhoneFacebookSdk::PhoneFacebookSdk(std::string providerId, std::vector<LocalIdentity> identities,
                                   std::string identityKey, std::filesystem::path stateFile)
    : m_Identity(std::move(providerId), std::move(identities), std::move(identityKey), std::move(stateFile)) {}

void PhoneFacebookSdk::Init(std::function<void()> completed, std::function<void(bool isGameShown)> /*hideGame*/) {
    ++m_Initializations;
    const bool fails = std::exchange(m_FailStart, false);
    // `completed` runs after a failed start too; the caller learns the outcome from
    // `IsInitialized`.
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
    // The earlier login must be cancelled before its callback is overwritten, or its caller would
    // never get an answer.
    if (m_PendingLogin) Cancel();
    m_PendingLogin = std::move(done);
    Engine::Log::Info("#Phone# {} offers {} identities", m_Identity.providerId(), m_Identity.identities().size());
}

bool PhoneFacebookSdk::Choose(const std::string& userId) {
    // The sheet is checked first, so nothing is remembered without one; an identity that is
    // refused leaves the sheet open for another choice.
    if (!m_PendingLogin || !m_Identity.Remember(userId)) return false;
    auto done = std::exchange(m_PendingLogin, {});
    // Taken now, after `Remember`, so a logout before the callback runs does not change its
    // answer.
    auto token = CurrentAccessToken();
    PhoneLater(this, [done, token] { done(FacebookLoginResult{"", token}); }).Forget();
    return true;
}

void PhoneFacebookSdk::Cancel() {
    auto done = std::exchange(m_PendingLogin, {});
    if (!done) return;
    // A missing token with no error text is what marks a cancelled login.
    PhoneLater(this, [done] { done(FacebookLoginResult{"", std::nullopt}); }).Forget();
}

void PhoneFacebookSdk::LogOut() { m_Identity.Forget(); }

std::optional<FacebookAccessToken> PhoneFacebookSdk::CurrentAccessToken() const {
    if (m_Identity.userId().empty()) return std::nullopt;
    return FacebookAccessToken{m_Identity.Proof(), m_Identity.userId()};
}

}  // namespace Kelvo::Local
