#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/accounts/providers/IAppleSignIn.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"

namespace Kelvo::Local {

/// The phone's Apple sign-in: the interactive sign-in offers the local Apple IDs on the sign-in chooser, the quick
/// sign-in answers for the one chosen before, which the device remembers, and fails until there is one. Identity
/// tokens are signed for the account service with the shared identity key and bound to the nonce's digest they
/// were asked with. Answers come on a later frame.
class PhoneAppleSignIn : public Engine::Object, public Tarnwick::Core::IAppleSignIn {
public:
    /// `chooser` is the games-service stand-in that offers the Apple IDs and remembers the choice.
    PhoneAppleSignIn(Engine::Ref<PhoneSocialPlatform> chooser, std::string identityKey);

    void QuickLogin(const std::string& nonceDigest, SignInCallback done) override;
    void LoginWithAppleId(int options, const std::string& nonceDigest, SignInCallback done) override;
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState state)> done,
                            std::function<void(const std::string& error)> failed) override;
    /// Callbacks arrive through the main loop already.
    void Update() override {}

    /// The next sign-in of either kind fails, as an Apple error would.
    void FailNextSignIn() { m_FailNext = true; }
    /// The remembered Apple ID stops being authorised, as when the player revokes it in the settings.
    void Revoke() { m_Chooser->SignOut(); }

private:
    void Answer(SignInCallback done, const std::string& userId, const std::string& nonceDigest,
                const std::string& error) const;

    Engine::Ref<PhoneSocialPlatform> m_Chooser;
    std::string m_IdentityKey;
    bool m_FailNext = false;
};

}  // namespace Kelvo::Local
