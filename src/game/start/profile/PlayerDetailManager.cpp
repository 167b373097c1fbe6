#include "game/start/profile/PlayerDetailManager.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/login/PlayerManager.h"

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
    m_GameRewardParsing = std::move(rewardParsing.value);
    m_Wallet = std::move(wallet.value);
}

Engine::Task<> PlayerDetailManager::InitAsync() {
    m_Data = Engine::New<PlayerDetailData>();
    m_Data->Construct(m_ConfigurationsModule, {m_GameRewardParsing});
    // TODO(analytics): report `LevelUp` once the game's analytics manager exists.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    m_WaitForInit.TryComplete(true);
    co_await GameManager::InitAsync();
}

void PlayerDetailManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->player);
}

void PlayerDetailManager::ChangeName(int32_t hardPrice) {
    m_Data->ChangeName();
    if (m_Wallet && hardPrice > 0)
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, hardPrice, TransactionTag::PlayerNameChange);
}

}  // namespace Kelvo
