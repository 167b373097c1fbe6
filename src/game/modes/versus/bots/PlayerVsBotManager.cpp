/*
 * Builds the bot services in the order they depend on each other: the names, the generator that
 * rents from them, then the progress data filled from the shipped record. The generator's tuning
 * is not read during InitAsync; it arrives with each player data event after the subscription.
 */
#include "game/modes/versus/bots/PlayerVsBotManager.h"

#include "engine/inject/Container.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/modes/versus/bots/BotGenerator.h"
#include "game/modes/versus/bots/PlayerVsBotNamesData.h"
#include "game/modes/versus/bots/PlayerVsBotProgressData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsBotManager);

void PlayerVsBotManager::Construct(Engine::Ref<Engine::Container> container,
                                   Engine::Ref<PlayerDetailManager> playerDetailManager) {
    m_Container = std::move(container);
    m_PlayerDetailManager = std::move(playerDetailManager);
}

Engine::Task<> PlayerVsBotManager::InitAsync() {
    const auto& player = m_PlayerDetailManager->data();
    m_BotNamesData = Engine::New<PlayerVsBotNamesData>();
    // The length limits come from the player's details, which must be loaded by now. The null
    // random makes the names draw from the shared generator.
    m_BotNamesData->Bind(m_Container->Resolve<Tarnwick::Core::ConfigurationsModule>(),
                         m_Container->Resolve<Tarnwick::Core::PersistenceModule>(),
                         {player->minimumCharacters(), player->maximumCharacters()}, nullptr);
    m_BotGenerator = m_Container->Create<BotGenerator>();
    m_BotGenerator->SetNames(m_BotNamesData);
    // The tuning follows the tables of the latest player data.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { m_BotGenerator->ReadConfigs(); }));
    m_BotProgressData = m_Container->Create<PlayerVsBotProgressData>();
    // While this waits, the getters already return all three objects, but the progress data is not
    // yet initialised.
    co_await Engine::Wait::NextFrame();
    m_BotProgressData->Initialize(m_PreRecordedProgress);
    co_await GameManager::InitAsync();
}

void PlayerVsBotManager::Dispose() {
    // The names are null if InitAsync has not run.
    if (m_BotNamesData) m_BotNamesData->SaveSelf();
    GameManager::Dispose();
}

}  // namespace Kelvo::PVP
