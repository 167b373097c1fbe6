/*
 * Handles the inbox replies: loads what arrived into the inbox data or the manager, and turns a
 * failed fetch of the messages into a warning.
 */
#include "game/start/server/inbox/InboxActions.h"

#include "engine/core/Log.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/model/data/core/InboxData.h"

namespace Kelvo {

KELVO_REGISTER(GetAllMessagesResult);
KELVO_REGISTER(GetAllMessagesAction);
KELVO_REGISTER(GetHolidayArenaMessageActionResult);
KELVO_REGISTER(GetHolidayArenaMessageAction);

void GetAllMessagesAction::OnResponse(const std::string& response, Tarnwick::Core::ServerModule& serverModule) {
    ServerActionOf::OnResponse(response, serverModule);
    if (error()) Engine::Log::Warning("#Server# the inbox could not be fetched; it stays as it was");
    // Cleared last, after the base call has had its chance to set the error and the test above has
    // read it.
    SetError({});
}

void GetAllMessagesAction::OnSuccess() { m_InboxData->Load(serverResult()->inbox); }

void GetHolidayArenaMessageAction::OnSuccess() {
    // An absent archive skips the load.
    if (const auto& archive = serverResult()->messageArchive) m_InboxManager->LoadArchiveData(archive);
}

}  // namespace Kelvo
