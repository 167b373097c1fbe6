/*
 * Feeds the card data from player-data replies. Construct gives it the configurations and a card
 * factory, InitAsync registers for the replies, and each reply that carries player data has its
 * cards loaded into the one CardsData object that data() hands out.
 */
#include "game/model/cards/CardInventory.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/model/cards/CardsFactory.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(CardInventory);

void CardInventory::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                              Engine::Ref<PlayerManager> playerManager, Engine::Ref<HeroManager> heroManager) {
    m_PlayerManager = std::move(playerManager);
    // The factory gets only a weak link to the heroes, so the card data does not keep the hero
    // manager alive.
    m_Data->Construct(std::move(configurationsModule),
                      Engine::New<CardsFactory>(Engine::Weak<HeroManager>(heroManager)));
}

Engine::Task<> CardInventory::InitAsync() {
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 0);
    return GameManager::InitAsync();
}

void CardInventory::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result) ProcessPlayerData(result->playerData);
}

void CardInventory::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->cards);
}

}  // namespace Kelvo
