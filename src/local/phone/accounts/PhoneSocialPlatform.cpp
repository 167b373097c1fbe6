#include "local/phone/accounts/PhoneSocialPlatform.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/tasks/MainThread.h"
#include "local/server/accounts/AccountService.h"

namespace Kelvo::Local {

PhoneSocialPlatform::PhoneSocialPlatform(std::string providerId, std::vector<LocalIdentity> identities,
                                         std::string identityKey, std::filesystem::path stateFile)
    : m_ProviderId(std::move(providerId)),
      m_Identities(std::move(identities)),
      m_IdentityKey(std::move(identityKey)),
      m_StateFile(std::move(stateFile)) {
    std::ifstream file(m_StateFile);
    std::getline(file, m_Chosen);
}

void PhoneSocialPlatform::Answer(AuthenticationCallback done, bool success, std::string message) {
    // The platform answers on a later frame, as a phone's would.
    Engine::MainThread::Post(
        [done = std::move(done), success, message = std::move(message)] { done(success, message); });
}

void PhoneSocialPlatform::Authenticate(AuthenticationCallback done) {
    if (m_FailNext) {
        m_FailNext = false;
        Answer(std::move(done), false, m_ProviderId + ": sign-in failed");
        return;
    }
    if (m_Pending) Answer(std::exchange(m_Pending, {}), false, m_ProviderId + ": sign-in replaced");
    m_Pending = std::move(done);
    Engine::Log::Info("#Phone# {} offers {} identities", m_ProviderId, m_Identities.size());
}

bool PhoneSocialPlatform::Choose(const std::string& userId) {
    if (!Offers(m_Identities, userId) || !m_Pending) return false;
    m_Chosen = userId;
    m_Authenticated = true;
    SaveChoice();
    Answer(std::exchange(m_Pending, {}), true, m_ProviderId + ": signed in");
    return true;
}

void PhoneSocialPlatform::Cancel() {
    if (m_Pending) Answer(std::exchange(m_Pending, {}), false, m_ProviderId + ": sign-in cancelled");
}

void PhoneSocialPlatform::AuthenticateSilently(AuthenticationCallback done) {
    m_Authenticated = m_Active && !m_Chosen.empty();
    Answer(std::move(done), m_Authenticated, m_ProviderId + (m_Authenticated ? ": signed in" : ": no player known"));
}

void PhoneSocialPlatform::RequestServerAuthCode(std::function<void(const std::string& code)> done) {
    const std::string code =
        m_Authenticated ? AccountService::IssueProviderProof(m_IdentityKey, m_ProviderId, m_Chosen) : std::string();
    Engine::MainThread::Post([done = std::move(done), code] { done(code); });
}

void PhoneSocialPlatform::SignOut() {
    m_Authenticated = false;
    m_Chosen.clear();
    SaveChoice();
}

void PhoneSocialPlatform::SaveChoice() { Engine::AtomicFile::Write(m_StateFile, m_Chosen); }

}  // namespace Kelvo::Local
