#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/accounts/providers/ISocialPlatform.h"

namespace Kelvo::Local {

/// A player's identity at a provider on this phone.
struct LocalIdentity {
    static void Describe(Engine::Type<LocalIdentity>& type) {
        type.Name("Kelvo::Local::LocalIdentity")
            .Field("userId", &LocalIdentity::userId)
            .Field("displayName", &LocalIdentity::displayName);
    }
    std::string userId;
    std::string displayName;
};

/// Whether the identities on offer include the one with this id.
inline bool Offers(const std::vector<LocalIdentity>& identities, const std::string& userId) {
    return std::any_of(identities.begin(), identities.end(),
                       [&](const LocalIdentity& identity) { return identity.userId == userId; });
}

/// A provider's games service on the phone: it offers its local identities to choose from, or to cancel, and
/// remembers the chosen one on the device, so that the silent sign-in works from then on and fails until a choice
/// was made. Its proofs are signed for the account service with the shared identity key.
class PhoneSocialPlatform : public Engine::Object, public Tarnwick::Core::IPlayGamesPlatform {
public:
    PhoneSocialPlatform(std::string providerId, std::vector<LocalIdentity> identities, std::string identityKey,
                        std::filesystem::path stateFile);

    void Authenticate(AuthenticationCallback done) override;
    bool authenticated() const override { return m_Authenticated; }
    std::string localUserId() const override { return m_Authenticated ? m_Chosen : std::string(); }
    void RequestServerAuthCode(std::function<void(const std::string& code)> done) override;
    void Activate(const ClientConfiguration& /*configuration*/, bool /*debugLogs*/) override { m_Active = true; }
    void AuthenticateSilently(AuthenticationCallback done) override;
    void SignOut() override;

    /// The identities the chooser offers.
    const std::vector<LocalIdentity>& identities() const { return m_Identities; }
    /// The identity the device remembers from an earlier choice, signed in or not; empty when none.
    const std::string& rememberedUserId() const { return m_Chosen; }
    /// The service's name as the chooser shows it.
    const std::string& serviceName() const { return m_ServiceName; }
    void SetServiceName(std::string name) { m_ServiceName = std::move(name); }
    /// Whether a sign-in screen waits for the player's choice.
    bool choosing() const { return static_cast<bool>(m_Pending); }
    /// The player picks an identity on the waiting screen; false for one it does not offer.
    bool Choose(const std::string& userId);
    void Cancel();
    /// The next sign-in screen fails at once, as a platform error would.
    void FailNextSignIn() { m_FailNext = true; }

private:
    void Answer(AuthenticationCallback done, bool success, std::string message);
    void SaveChoice();

    std::string m_ProviderId;
    std::vector<LocalIdentity> m_Identities;
    std::string m_IdentityKey;
    std::filesystem::path m_StateFile;
    std::string m_Chosen;
    std::string m_ServiceName;
    AuthenticationCallback m_Pending;
    bool m_Authenticated = false;
    bool m_Active = false;
    bool m_FailNext = false;
};

}  // namespace Kelvo::Local
