/*
 * Keeps the alliance records of the latest reply and runs alliance commands on them locally. A new
 * command is performed first and then handed to the server module's buffer. When a reply brings
 * fresh records, ProcessPlayerData swaps them in and replays the commands of the current batch in
 * their buffered order.
 */
#include "game/social/alliances/commands/AllianceCommandsBuffer.h"

#include "engine/core/Log.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceCommandsBuffer);

void AllianceCommandsBuffer::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                       Engine::Ref<PlayerManager> playerManager) {
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
}

Engine::Task<> AllianceCommandsBuffer::InitAsync() {
    co_await GameManager::InitAsync();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 0);
}

void AllianceCommandsBuffer::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (!result || !result->alliance) return;
    // A reply lacking either record leaves the old pair in place, so the two always come from the
    // same reply.
    if (!result->playerData || !result->playerData->alliancePlayerData) return;
    m_AllianceData = result->alliance;
    m_PlayerAllianceData = result->playerData->alliancePlayerData;
    // Only the batch still being filled: a batch on its way has reached the server's records already.
    for (const auto& command : m_ServerModule->requestBuffer()->currentBuffer()->serverActions) {
        // The buffer may hold other kinds of action too; the cast picks out those that implement
        // IAllianceCommand.
        auto* alliance = dynamic_cast<IAllianceCommand*>(command.get());
        if (!alliance) continue;
        Engine::Log::Info("Performing command for alliance: {}", command->GetType().name);
        alliance->Perform(*m_AllianceData, *m_PlayerAllianceData);
    }
}

void AllianceCommandsBuffer::Perform(IAllianceCommand& command) {
    // Happens when a command comes before any reply with alliance records. BufferAndPerformCommand
    // still buffers it, so it is replayed if it is in the current batch when the records arrive.
    if (!m_AllianceData || !m_PlayerAllianceData) {
        Engine::Log::Error("Fatal error, this really should not happen");
        return;
    }
    command.Perform(*m_AllianceData, *m_PlayerAllianceData);
}

}  // namespace Kelvo::Alliances
