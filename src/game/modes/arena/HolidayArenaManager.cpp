#include "game/modes/arena/HolidayArenaManager.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace Kelvo::HolidayArena {

KELVO_REGISTER(HolidayArenaManager);

void HolidayArenaManager::Describe(Engine::Type<HolidayArenaManager>& type) {
    type.Name("Kelvo::HolidayArena::HolidayArenaManager")
        .Base<Tarnwick::Core::GameManager>()
        .Injection(&ArenaModeManagerOf::Construct);
}

void HolidayArenaManager::Feed(const GetKelvoDataResult& reply) {
    m_Data->LoadDefinition(reply.holidayArena);
    if (reply.playerData) m_Data->Load(reply.playerData->holidayArenaData);
}

}  // namespace Kelvo::HolidayArena
