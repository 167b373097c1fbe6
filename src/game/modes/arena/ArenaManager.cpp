#include "game/modes/arena/ArenaManager.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/modes/arena/LeaderBoardLimit.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaManager);

Engine::Task<> ArenaManager::InitAsync() {
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    co_await GameManager::InitAsync();
}

void ArenaManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    // The server may change the tables with any reply.
    m_Data->SetMaxLeaderBoardPlayers(LeaderBoardLimit<ArenaStringConstants>(*m_Configurations, "ArenaStringConstants",
                                                                            m_Data->maxLeaderBoardPlayers()));
    m_Data->LoadDefinition(reply->arena);
    if (reply->playerData) m_Data->Load(reply->playerData->arenaData);
}

}  // namespace Kelvo
