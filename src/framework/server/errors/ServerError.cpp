/*
 * Registers the error types and holds the two methods that check before they act: `Retry` and the
 * maintenance `data`.
 */
#include "framework/server/errors/ServerError.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ServerError);
KELVO_REGISTER(ServerNetworkError);
KELVO_REGISTER(ServerParsingError);
KELVO_REGISTER(ServerSideError);
KELVO_REGISTER(ServerResultError);
KELVO_REGISTER(AccountUsedOnOtherDeviceServerError);
KELVO_REGISTER(InAppValidationFailed);
KELVO_REGISTER(OldClientServerError);
KELVO_REGISTER(NameAlreadyTakenServerError);
KELVO_REGISTER(PlayerBannedServerError);
KELVO_REGISTER(MaintenanceServerError);

void ServerError::Retry() {
    // A refused retry raises nothing, so a request waiting on this error goes on waiting for
    // `Cancel`.
    if (!m_CanRetry) {
        Engine::Log::Error("This error could not be retried");
        return;
    }
    retried.Raise();
}

const Engine::OrderedMap<std::string, std::string>& MaintenanceServerError::data() const {
    // The static empty map gives the returned reference something to refer to.
    static const Engine::OrderedMap<std::string, std::string> none;
    return m_Result && m_Result->data ? *m_Result->data : none;
}

}  // namespace Tarnwick::Core
