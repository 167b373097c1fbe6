/*
 * Registers the information errors and builds the one that reads its reply: the alliance name is
 * looked up in the reply's data.
 */
#include "game/start/server/errors/InfoServerError.h"

#include "engine/core/Log.h"

namespace Kelvo {

KELVO_REGISTER(InfoServerError);
KELVO_REGISTER(PlayerDoesntExists);
KELVO_REGISTER(AlreadyInAllianceServerError);
KELVO_REGISTER(AlreadyInAllianceDuringAcceptRequestServerError);
KELVO_REGISTER(KickedOutOfAllianceServerError);
KELVO_REGISTER(AllianceRankNotHighEnoughServerError);
KELVO_REGISTER(AllianceInputServerError);
KELVO_REGISTER(AllianceIsFullServerError);
KELVO_REGISTER(OtherPlayerNotInAllianceServerError);
KELVO_REGISTER(AllianceJoinRequestLockedServerError);
KELVO_REGISTER(AllianceTooManyOfficersServerError);
KELVO_REGISTER(AllianceTooManyDeputiesServerError);
KELVO_REGISTER(GiftCode::WrongGiftCodeServerError);

// Delegating first sets the message id and rules out a retry, whatever the reply holds.
AlreadyInAllianceServerError::AlreadyInAllianceServerError(const Tarnwick::Core::DatabaseResultObject& reply)
    : AlreadyInAllianceServerError() {
    if (reply.data) {
        if (auto name = reply.data->find("allianceName"); name != reply.data->end()) {
            allianceName = name->second;
            return;
        }
    }
    // Reached both when the reply has no data and when the data lacks the key; a found name
    // returns earlier, even an empty one.
    Engine::Log::Error("{} does not contains alliance name", reply.error);
}

}  // namespace Kelvo
