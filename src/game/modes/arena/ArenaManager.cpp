#include "game/modes/arena/ArenaManager.h"

#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace Kelvo {

KELVO_REGISTER(ArenaManager);

void ArenaManager::Describe(Engine::Type<ArenaManager>& type) {
    type.Name("Kelvo::ArenaManager").Base<Tarnwick::Core::GameManager>().Injection(&ArenaModeManagerOf::Construct);
}

void ArenaManager::Feed(const GetKelvoDataResult& reply) {
    m_Data->LoadDefinition(reply.arena);
    if (reply.playerData) m_Data->Load(reply.playerData->arenaData);
}

}  // namespace Kelvo
