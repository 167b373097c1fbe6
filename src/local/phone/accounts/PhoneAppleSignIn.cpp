/*
 * Turns a user id from the chooser into an Apple credential whose token is signed with the
 * identity key. The quick sign-in takes the id that the chooser remembers, the interactive one
 * waits for the player's choice first, and both end in Answer. Answer posts the result to the main
 * thread, so a caller's callback does not run inside its own call.
 */
#include "local/phone/accounts/PhoneAppleSignIn.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "local/server/accounts/AccountService.h"

namespace Kelvo::Local {

namespace {
constexpr const char* kProviderId = "apple.kelvo";
constexpr const char* kFailed = "The operation couldn't be completed";
}  // namespace

PhoneAppleSignIn::PhoneAppleSignIn(Engine::Ref<PhoneSocialPlatform> chooser, std::string identityKey)
    : m_Chooser(std::move(chooser)), m_IdentityKey(std::move(identityKey)) {}

// An empty user id is what makes an answer a failure: success follows from the credential alone,
// and the error text is only passed along.
void PhoneAppleSignIn::Answer(SignInCallback done, const std::string& userId, const std::string& nonceDigest,
                              const std::string& error) const {
    std::optional<Tarnwick::Core::AppleIdCredential> credential;
    // The identity token carries the digest it was asked with, so that only the raw nonce redeems it.
    if (!userId.empty())
        credential = Tarnwick::Core::AppleIdCredential{
            userId, AccountService::IssueProviderProof(m_IdentityKey, kProviderId, userId, nonceDigest)};
    const bool success = credential.has_value();
    Engine::MainThread::Post([done = std::move(done), success, credential = std::move(credential), error] {
        done(success, credential, error);
    });
}

void PhoneAppleSignIn::QuickLogin(const std::string& nonceDigest, SignInCallback done) {
    // The exchange clears the flag as it reads it, so one sign-in fails and the next proceeds, and
    // the chooser is not asked.
    if (std::exchange(m_FailNext, false)) return Answer(std::move(done), {}, {}, kFailed);
    const std::string remembered = m_Chooser->rememberedUserId();
    Answer(std::move(done), remembered, nonceDigest, remembered.empty() ? "No credentials available" : "");
}

void PhoneAppleSignIn::LoginWithAppleId(int /*options*/, const std::string& nonceDigest, SignInCallback done) {
    if (std::exchange(m_FailNext, false)) return Answer(std::move(done), {}, {}, kFailed);
    // The chooser keeps this callback until the player decides, which may be after this object is
    // gone. The weak reference does not prolong its life, and in that case done is not called.
    Engine::Weak<PhoneAppleSignIn> self(this);
    m_Chooser->Authenticate(
        [self, nonceDigest, done = std::move(done)](bool success, const std::string& message) mutable {
            auto apple = self.Lock();
            if (!apple) return;
            if (!success) return apple->Answer(std::move(done), {}, {}, message);
            apple->Answer(std::move(done), apple->m_Chooser->localUserId(), nonceDigest, {});
        });
}

void PhoneAppleSignIn::GetCredentialState(const std::string& userId, std::function<void(CredentialState state)> done,
                                          std::function<void(const std::string& error)> /*failed*/) {
    // With nothing remembered the chooser's id is empty, so without the first test an empty user
    // id would match it and count as authorised.
    const CredentialState state = !userId.empty() && userId == m_Chooser->rememberedUserId()
                                      ? CredentialState::Authorized
                                      : CredentialState::NotFound;
    Engine::MainThread::Post([done = std::move(done), state] { done(state); });
}

}  // namespace Kelvo::Local
