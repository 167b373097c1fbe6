#include "game/model/wallet/Wallet.h"

#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

Engine::Task<> Wallet::InitAsync() {
    // TODO(start): register with the player manager's data hub (order 100) once it exists.
    return GameManager::InitAsync();
}

void Wallet::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->wallet);
}

KELVO_REGISTER(Wallet);

}  // namespace Kelvo
