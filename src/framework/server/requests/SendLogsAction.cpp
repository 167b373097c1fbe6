/*
 * Sets up the upload of the log file and, on success, hands the server's log id to the log module.
 */
#include "framework/server/requests/SendLogsAction.h"

#include "engine/core/Log.h"
#include "framework/core/log/LogModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SendLogsResult);
KELVO_REGISTER(SendLogsAction);

// Without a player id the text "null" stands in, so id() gives "sendfilelogs/null".
SendLogsAction::SendLogsAction(Engine::Ref<LogModule> logModule, std::optional<std::string> playerId)
    : m_LogModule(std::move(logModule)), m_PlayerId(playerId.value_or("null")) {
    SetFileToUpload(LogModule::logsPath().string());
}

void SendLogsAction::OnSuccess() {
    m_LogModule->logId = serverResult()->logId;
    Engine::Log::Info("#Server# Logs sent success! Log Id = {}", m_LogModule->logId);
}

}  // namespace Tarnwick::Core
