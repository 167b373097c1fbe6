#include "game/modes/arena/HolidayArenaManager.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/arena/HolidayArenaStringConstants.h"
#include "game/modes/arena/LeaderBoardLimit.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::HolidayArena {

KELVO_REGISTER(HolidayArenaManager);

Engine::Task<> HolidayArenaManager::InitAsync() {
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder + 1);
    co_await GameManager::InitAsync();
}

void HolidayArenaManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply) return;
    // The server may change the tables with any reply.
    m_Data->SetMaxLeaderBoardPlayers(LeaderBoardLimit<HolidayArenaStringConstants>(
        *m_Configurations, "HolidayArenaStringConstants", m_Data->maxLeaderBoardPlayers()));
    m_Data->LoadDefinition(reply->holidayArena);
    if (reply->playerData) m_Data->Load(reply->playerData->holidayArenaData);
}

}  // namespace Kelvo::HolidayArena
