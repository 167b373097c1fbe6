#include "game/analytics/KelvoAnalyticsManager.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(KelvoAnalyticsManager);

Engine::Task<> KelvoAnalyticsManager::InitAsync() {
    if (m_PlayerManager)
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    co_await GameManager::InitAsync();
}

void KelvoAnalyticsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->analyticsData);
}

}  // namespace Kelvo
