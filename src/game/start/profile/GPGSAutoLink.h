#pragma once
#include "framework/core/scenes/GameManager.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"

namespace Kelvo {

class GameAccountInfoManager;

/// Links a fresh Play Games account into the primary account without asking, instead of leaving the player a
/// second account to switch to. An account with a game profile is left to the account screens.
class GPGSAutoLink : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GPGSAutoLink>& type) {
        type.Name("Kelvo::GPGSAutoLink").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Ref<GameAccountInfoManager> accountInfoManager,
                   Engine::Ref<Tarnwick::Core::PlayGamesLoginProvider> gpgsLoginProvider);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    void OnLoggedIntoAccount(Tarnwick::Core::FirebaseAccount account);
    Engine::Task<> LinkToPrimary();

    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<GameAccountInfoManager> m_AccountInfoManager;
    Engine::Ref<Tarnwick::Core::PlayGamesLoginProvider> m_GPGSLoginProvider;
};

}  // namespace Kelvo
