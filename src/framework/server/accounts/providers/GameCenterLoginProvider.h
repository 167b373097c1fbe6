#pragma once
#include "framework/server/accounts/providers/VantorSocialLoginProvider.h"

namespace Tarnwick::Core {

/// Sign-in with Game Center; it never signs in by itself, and any Game Center id counts as the player's.
class GameCenterLoginProvider : public VantorSocialLoginProvider {
public:
    static void Describe(Engine::Type<GameCenterLoginProvider>& type) {
        type.Name("Tarnwick::Core::GameCenterLoginProvider").Base<VantorSocialLoginProvider>();
    }
    static constexpr const char* kProviderId = "gamecenter.kelvo";

    void Construct(Engine::Ref<ISocialPlatform> gameCenter) { m_GameCenter = std::move(gameCenter); }

    std::string providerId() const override { return kProviderId; }
    bool IsUserIdSame(const std::optional<std::string>& id) override { return id && !id->empty(); }
    Engine::Task<Engine::Ref<AccountCredential>> GenerateFirebaseCredentialAsync() override;

protected:
    ISocialPlatform& platform() override { return *m_GameCenter; }

private:
    Engine::Ref<ISocialPlatform> m_GameCenter;
};

}  // namespace Tarnwick::Core
