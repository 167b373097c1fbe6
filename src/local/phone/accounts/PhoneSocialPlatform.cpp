/*
 * An interactive sign-in parks its callback in m_Pending, which is also what choosing() reports,
 * until Choose or Cancel takes it out and answers it. Being signed in is a flag of this object
 * alone, while the chosen identity is remembered in a file. After a restart nobody is signed in
 * until a silent or interactive sign-in succeeds. Callbacks are posted to the main thread, so none
 * runs inside the call that caused it.
 */
#include "local/phone/accounts/PhoneSocialPlatform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"

namespace Kelvo::Local {

PhoneSocialPlatform::PhoneSocialPlatform(std::string providerId, std::vector<LocalIdentity> identities,
                                         std::string identityKey, std::filesystem::path stateFile,
                                         Engine::Ref<PhoneAchievements> achievements)
    : m_Identity(std::move(providerId), std::move(identities), std::move(identityKey), std::move(stateFile)),
      m_Achievements(std::move(achievements)) {}

void PhoneSocialPlatform::Answer(AuthenticationCallback done, bool success, std::string message) {
    // The platform answers on a later frame, as a phone's would.
    Engine::MainThread::Post(
        [done = std::move(done), success, message = std::move(message)] { done(success, message); });
}

void PhoneSocialPlatform::Authenticate(AuthenticationCallback done) {
    if (m_FailNext) {
        m_FailNext = false;
        Answer(std::move(done), false, m_Identity.providerId() + ": sign-in failed");
        return;
    }
    // Only one sign-in can wait, so the earlier caller is told of its failure here instead of
    // being left without an answer.
    if (m_Pending) Answer(std::exchange(m_Pending, {}), false, m_Identity.providerId() + ": sign-in replaced");
    m_Pending = std::move(done);
    Engine::Log::Info("#Phone# {} offers {} identities", m_Identity.providerId(), m_Identity.identities().size());
}

bool PhoneSocialPlatform::Choose(const std::string& userId) {
    // The pending test comes first, so that a late click, with no sign-in waiting, cannot change
    // the remembered identity.
    if (!m_Pending || !m_Identity.Remember(userId)) return false;
    m_Authenticated = true;
    Answer(std::exchange(m_Pending, {}), true, m_Identity.providerId() + ": signed in");
    return true;
}

void PhoneSocialPlatform::Cancel() {
    if (m_Pending) Answer(std::exchange(m_Pending, {}), false, m_Identity.providerId() + ": sign-in cancelled");
}

void PhoneSocialPlatform::AuthenticateSilently(AuthenticationCallback done) {
    // The flag is set either way: without Activate or a remembered identity it turns false, even
    // after an earlier interactive sign-in.
    m_Authenticated = m_Active && !m_Identity.userId().empty();
    Answer(std::move(done), m_Authenticated,
           m_Identity.providerId() + (m_Authenticated ? ": signed in" : ": no player known"));
}

void PhoneSocialPlatform::RequestServerAuthCode(std::function<void(const std::string& code)> done) {
    // The code is made now, not when the callback runs, so a sign-out in between does not change
    // it. An empty code means that nobody is signed in.
    const std::string code = m_Authenticated ? m_Identity.Proof() : std::string();
    Engine::MainThread::Post([done = std::move(done), code] { done(code); });
}

// Services can share one achievements store, so the provider's id keeps equal user ids apart:
// provider "p" and user "u1" give "p/u1".
std::string PhoneSocialPlatform::achievementsUser() const {
    return m_Authenticated ? m_Identity.providerId() + "/" + m_Identity.userId() : std::string();
}

void PhoneSocialPlatform::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> done) {
    const std::string user = achievementsUser();
    // False when nobody is signed in or the service was built without a store. It stays true for a
    // report that is no higher than the kept progress.
    const bool taken = !user.empty() && m_Achievements;
    if (taken) m_Achievements->Report(user, achievementId, percent);
    Engine::MainThread::Post([done = std::move(done), taken] { done(taken); });
}

void PhoneSocialPlatform::LoadAchievements(AchievementsCallback done) {
    const std::string user = achievementsUser();
    auto list = user.empty() || !m_Achievements ? std::vector<Tarnwick::Core::AchievementProgress>()
                                                : m_Achievements->Load(user);
    Engine::MainThread::Post([done = std::move(done), list = std::move(list)] { done(list); });
}

void PhoneSocialPlatform::ShowAchievementsUI() {
    if (const std::string user = achievementsUser(); !user.empty() && m_Achievements) m_Achievements->OpenPage(user);
}

void PhoneSocialPlatform::ShowLeaderboardUI() {
    // The stand-in keeps no leaderboards of its own: the game's are on the game's server.
    Engine::Log::Info("#Phone# {} has no leaderboards to show", m_Identity.providerId());
}

// Forgetting the identity as well makes later silent sign-ins fail until the player chooses again.
// A sign-in screen that is waiting stays open.
void PhoneSocialPlatform::SignOut() {
    m_Authenticated = false;
    m_Identity.Forget();
}

}  // namespace Kelvo::Local
