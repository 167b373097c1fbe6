#include "game/model/cards/CardInventory.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/model/cards/CardsFactory.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

KELVO_REGISTER(CardInventory);

void CardInventory::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule) {
    m_Data->Construct(std::move(configurationsModule), Engine::New<CardsFactory>());
}

Engine::Task<> CardInventory::InitAsync() {
    // TODO(start): register with the player manager's data hub (order 0) once it exists.
    return GameManager::InitAsync();
}

void CardInventory::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->cards);
}

}  // namespace Kelvo
