/*
 * Hands the introduction set to the player manager at start-up and refills it from player-data
 * replies.
 */
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(EnemyIntroductionManager);

void EnemyIntroductionManager::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_PlayerManager = std::move(playerManager.value);
}

Engine::Task<> EnemyIntroductionManager::InitAsync() {
    co_await GameManager::InitAsync();
    // The new set is in place before registration, so a reply delivered through the player manager
    // loads into it; a reference copied from `data()` earlier still holds the former set.
    m_Data = Engine::New<EnemyIntroData>();
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
}

void EnemyIntroductionManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData && reply->playerData->introducedEnemies)
        m_Data->Load(reply->playerData->introducedEnemies);
}

}  // namespace Kelvo
