/*
 * Keeps one profile object that server replies load into and that name changes go through. The
 * object is made in `Construct`, and `InitAsync` joins the hub that delivers the replies, ties the
 * profile to the wallet and then releases those who wait for initialisation. A name change asks
 * the server first and touches the profile and wallet here only after a success.
 */
#include "game/start/profile/PlayerDetailManager.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(PlayerDetailManager);

void PlayerDetailManager::Construct(Engine::Ref<PlayerManager> playerManager,
                                    Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet) {
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_ConfigurationsModule = std::move(configurations);
    // Reward parsing and wallet are optional and may be empty from here on, so the wallet is
    // checked before each use.
    m_GameRewardParsing = std::move(rewardParsing.value);
    m_Wallet = std::move(wallet.value);
    m_Data = Engine::New<PlayerDetailData>();
    m_Data->Construct(m_ConfigurationsModule, {m_GameRewardParsing});
}

Engine::Task<> PlayerDetailManager::InitAsync() {
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    // A wallet from the server holds the gold of the levels reached so far, celebrated or not.
    if (m_Wallet)
        disposables().Add(m_Wallet->data()->Subscribe([profile = Engine::Weak<PlayerDetailData>(m_Data)](WalletData&) {
            // The weak reference keeps the wallet's subscription from holding the profile alive;
            // once the profile is gone, the callback does nothing.
            if (auto held = profile.Lock()) held->GoldBalanceLoaded();
        }));
    // Completed after joining the hub but before the base initialisation, so waiters may go on
    // while the latter is still running.
    m_WaitForInit.TryComplete(true);
    co_await GameManager::InitAsync();
}

void PlayerDetailManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->player);
}

Engine::Task<Engine::Ref<Tarnwick::Core::ServerRequest>> PlayerDetailManager::TryChangeName(std::string newName) {
    // The price is fixed in the action when the request is made. The charge below uses that stored
    // cost, because the reply may have replaced the profile and its current price by then.
    auto action = Engine::New<ChangeNameAction>(newName, m_Data->nameChangePrice(), m_Data);
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // Charged here, whatever became of the window that asked: the server has already taken its price.
    if (request && request->isSuccess()) ChangeName(action->goldCost);
    // A failed request is returned as well, with name and balance untouched here, so the caller
    // can look at the outcome.
    co_return request;
}

void PlayerDetailManager::ChangeName(int32_t hardPrice) {
    m_Data->ChangeName();
    // A free change, with price 0, spends nothing, and neither does one without a wallet; the new
    // name has been announced in both cases.
    if (m_Wallet && hardPrice > 0)
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, hardPrice, TransactionTag::PlayerNameChange);
}

}  // namespace Kelvo
