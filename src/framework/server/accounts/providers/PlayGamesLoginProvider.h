#pragma once
#include "framework/server/accounts/providers/VantorSocialLoginProvider.h"
#include "framework/server/consent/GdprConsent.h"

namespace Tarnwick::Core {

/// Sign-in with Play Games: once consent is given it activates the plug-in and signs a player known on the device
/// in silently; its credential is made from a fresh server auth code.
class PlayGamesLoginProvider : public VantorSocialLoginProvider {
public:
    static void Describe(Engine::Type<PlayGamesLoginProvider>& type) {
        type.Name("Tarnwick::Core::PlayGamesLoginProvider").Base<VantorSocialLoginProvider>();
    }
    static constexpr const char* kProviderId = "playgames.kelvo";

    void Construct(Engine::Ref<IGDPRModule> gdprModule, Engine::Ref<IPlayGamesPlatform> playGames);

    std::string providerId() const override { return kProviderId; }
    bool IsUserIdSame(const std::optional<std::string>& id) override { return id == userId(); }
    /// Forgets the entry and signs out of Play Games.
    void Logout() override;
    Engine::Task<Engine::Ref<AccountCredential>> GenerateFirebaseCredentialAsync() override;
    /// Waits for consent, activates the plug-in and signs in silently; called once, when the component starts.
    Engine::Task<> SignInSilentlyAfterConsent();
    /// A sign-in in the background is the silent one: it shows no screen, and fails for a player the device does
    /// not know.
    void BeginLogin() override { SignInSilently(); }

protected:
    ISocialPlatform& platform() override { return *m_PlayGames; }

private:
    void Start() override { SignInSilentlyAfterConsent().Forget(); }
    void SignInSilently();

    /// Weak: the consent module holds the authentication module, which holds this provider.
    Engine::Weak<IGDPRModule> m_GdprModule;
    Engine::Ref<IPlayGamesPlatform> m_PlayGames;
};

}  // namespace Tarnwick::Core
