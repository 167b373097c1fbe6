#pragma once
#include "framework/server/accounts/LoginProviderBase.h"
#include "framework/server/accounts/providers/ISocialPlatform.h"

namespace Tarnwick::Core {

/// A login provider over the engine's social-platform interface: it signs in through the platform's local user and
/// stores the user id the platform reports. It also carries the user's achievements to the platform.
class VantorSocialLoginProvider : public LoginProviderBase {
public:
    static void Describe(Engine::Type<VantorSocialLoginProvider>& type) {
        type.Name("Tarnwick::Core::VantorSocialLoginProvider").Base<LoginProviderBase>();
    }

    bool isAuthenticated() override { return platform().authenticated(); }
    /// Each call makes its own authentication request; waiters resume after the entry is stored.
    Engine::Task<bool> LoginAsync() override;
    /// Forgets the entry; the platform stays signed in.
    void Logout() override { RemoveEntry(); }
    /// Starts a sign-in without waiting for it.
    virtual void BeginLogin() { LoginAsync().Forget(); }

    void ReportProgress(const std::string& achievementId, double percent);
    void LoadAchievements(ISocialPlatform::AchievementsCallback done) { platform().LoadAchievements(std::move(done)); }
    void ShowAchievementsUI() { platform().ShowAchievementsUI(); }
    void ShowLeaderboardUI() { platform().ShowLeaderboardUI(); }

protected:
    virtual ISocialPlatform& platform() = 0;
    void ProcessAuthenticationResult(bool success);
    /// The platform's server auth code, which a credential is made from; empty on failure.
    Engine::Task<std::string> RequestServerAuthCode();
};

}  // namespace Tarnwick::Core
