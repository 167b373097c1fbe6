/*
 * Joins the player-data hub at start-up and passes the wallet section of each reply on to the
 * wallet data.
 */
#include "game/model/wallet/Wallet.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

Engine::Task<> Wallet::InitAsync() {
    // Without a player manager the wallet still initialises, but it does not join the hub.
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    return GameManager::InitAsync();
}

void Wallet::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result) ProcessPlayerData(result->playerData);
}

void Wallet::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->wallet);
}

KELVO_REGISTER(Wallet);

}  // namespace Kelvo
