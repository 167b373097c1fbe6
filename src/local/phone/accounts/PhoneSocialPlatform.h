#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/accounts/providers/ISocialPlatform.h"
#include "local/phone/accounts/IPhoneSignInSheet.h"
#include "local/phone/accounts/PhoneAchievements.h"
#include "local/phone/accounts/RememberedIdentity.h"

namespace Kelvo::Local {

/// A provider's games service on the phone: it offers its local identities to choose from, or to cancel, and
/// remembers the chosen one on the device, so that the silent sign-in works from then on and fails until a choice
/// was made. Its proofs are signed for the account service with the shared identity key. The signed-in user's
/// achievements are kept in the phone's achievements store, under the service's name and the user.
class PhoneSocialPlatform : public Engine::Object, public Tarnwick::Core::IPlayGamesPlatform, public IPhoneSignInSheet {
public:
    PhoneSocialPlatform(std::string providerId, std::vector<LocalIdentity> identities, std::string identityKey,
                        std::filesystem::path stateFile, Engine::Ref<PhoneAchievements> achievements = {});

    void Authenticate(AuthenticationCallback done) override;
    bool authenticated() const override { return m_Authenticated; }
    std::string localUserId() const override { return m_Authenticated ? m_Identity.userId() : std::string(); }
    void RequestServerAuthCode(std::function<void(const std::string& code)> done) override;
    void Activate(const ClientConfiguration& /*configuration*/, bool /*debugLogs*/) override { m_Active = true; }
    void AuthenticateSilently(AuthenticationCallback done) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void LoadAchievements(AchievementsCallback done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    /// The key of the signed-in user in the achievements store; empty when nobody is signed in.
    std::string achievementsUser() const;

    /// The identities the chooser offers.
    const std::vector<LocalIdentity>& identities() const override { return m_Identity.identities(); }
    /// The identity the device remembers from an earlier choice, signed in or not; empty when none.
    const std::string& rememberedUserId() const { return m_Identity.userId(); }
    /// The service's name as the chooser shows it.
    const std::string& serviceName() const override { return m_ServiceName; }
    void SetServiceName(std::string name) { m_ServiceName = std::move(name); }
    /// Whether a sign-in screen waits for the player's choice.
    bool choosing() const override { return static_cast<bool>(m_Pending); }
    /// The player picks an identity on the waiting screen; false for one it does not offer.
    bool Choose(const std::string& userId) override;
    void Cancel() override;
    /// The next sign-in screen fails at once, as a platform error would.
    void FailNextSignIn() { m_FailNext = true; }

private:
    void Answer(AuthenticationCallback done, bool success, std::string message);

    RememberedIdentity m_Identity;
    Engine::Ref<PhoneAchievements> m_Achievements;
    std::string m_ServiceName;
    AuthenticationCallback m_Pending;
    bool m_Authenticated = false;
    bool m_Active = false;
    bool m_FailNext = false;
};

}  // namespace Kelvo::Local
