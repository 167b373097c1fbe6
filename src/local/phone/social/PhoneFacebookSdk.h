#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/server/social/IFacebookSdk.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"
#include "local/phone/accounts/RememberedIdentity.h"

namespace Kelvo::Local {

/// The social network's SDK on the phone: it starts a frame later, records app activations and switches, answers
/// the deferred app link, and logs in as one of its local identities, which the player chooses or cancels. The
/// login is remembered on the device; its access token is a proof that the account service checks with the shared
/// identity key. A script can make the start or the app link fail.
class PhoneFacebookSdk : public Engine::Object, public Tarnwick::Core::SDKProviders::IFacebookSdk {
public:
    PhoneFacebookSdk(std::string providerId, std::vector<LocalIdentity> identities, std::string identityKey,
                     std::filesystem::path stateFile);

    bool IsInitialized() const override { return m_Initialized; }
    void Init(std::function<void()> completed, std::function<void(bool isGameShown)> hideGame) override;
    void ActivateApp() override { ++m_Activations; }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override { advertiserIdCollection = enabled; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLogAppEvents = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }
    void GetAppLink(
        std::function<void(const Tarnwick::Core::SDKProviders::FacebookAppLinkResult& result)> done) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return !m_Identity.userId().empty(); }
    std::optional<Tarnwick::Core::SDKProviders::FacebookAccessToken> CurrentAccessToken() const override;

    /// The player picks one of the offered identities in the login sheet; false when none is open or offered.
    bool Choose(const std::string& userId);
    void Cancel();
    void FailNextStart() { m_FailStart = true; }
    void FailNextAppLink(std::string error) { m_AppLinkError = std::move(error); }
    int activations() const { return m_Activations; }
    int initializations() const { return m_Initializations; }
    const std::vector<LocalIdentity>& identities() const { return m_Identity.identities(); }
    /// A login sheet waits for the player's choice.
    bool loginOpen() const { return static_cast<bool>(m_PendingLogin); }

    bool advertiserIdCollection = false;
    bool autoLogAppEvents = false;
    bool advertiserTracking = false;

private:
    RememberedIdentity m_Identity;
    LoginCallback m_PendingLogin;
    bool m_Initialized = false;
    bool m_FailStart = false;
    std::optional<std::string> m_AppLinkError;
    int m_Activations = 0;
    int m_Initializations = 0;
};

}  // namespace Kelvo::Local
