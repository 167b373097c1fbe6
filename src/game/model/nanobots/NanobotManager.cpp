/*
 * Creates the nanobots model at start-up and refills it from player-data replies.
 */
#include "game/model/nanobots/NanobotManager.h"

#include "engine/inject/Container.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(NanobotManager);

void NanobotManager::Construct(Engine::Ref<Engine::Container> diContainer, Engine::Ref<PlayerManager> playerManager) {
    m_DiContainer = std::move(diContainer);
    m_PlayerManager = std::move(playerManager);
}

Engine::Task<> NanobotManager::InitAsync() {
    // The model is created before the manager is registered, so a reply that arrives on
    // registration already finds something to fill.
    m_Data = m_DiContainer->Create<NanobotsData>();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    co_await GameManager::InitAsync();
}

void NanobotManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    // A reply without player data leaves the model's earlier content untouched.
    if (!result || !result->playerData || !m_Data) return;
    m_Data->Load(result->playerData->nanoBots);
}

}  // namespace Kelvo
