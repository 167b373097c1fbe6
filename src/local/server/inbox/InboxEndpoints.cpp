#include "engine/core/Log.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/inbox/ServerInbox.h"
#include "local/server/missions/RewardCredits.h"

// The inbox's requests: "getallmessages" answers the fresh messages; the commands "readmessage" archive a message
// as read, and "claimmessage" and "claimalliancemessage" credit its rewards once, stamping "claimed" with the
// server's time. The player data carries the fresh messages beside the player's record, and the archive in it.
namespace Kelvo::Local {

namespace {

/// A message id of a command's fields; empty when it is missing or not a text.
std::string MessageId(const Engine::Json& fields) {
    const Engine::Json* value = fields.Find("messageId");
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

int GetAllMessages(EndpointCall& call) {
    call.reply["inbox"] = ServerInbox::Fresh(call.database, call.playerId, call.now);
    return ResultCode::Success;
}

int ReadMessage(EndpointCall& call, const Engine::Json& fields) {
    const auto message = ServerInbox::Find(call.database, call.playerId, MessageId(fields));
    if (!message) return ResultCode::BadRequest;
    message->read = true;
    ServerInbox::Store(call.database, call.playerId, *message);
    return ResultCode::Success;
}

int ClaimMessage(EndpointCall& call, const Engine::Json& fields) {
    const auto message = ServerInbox::Find(call.database, call.playerId, MessageId(fields));
    if (!message) return ResultCode::BadRequest;
    // A claim that comes again (a retried batch of another id) pays nothing more.
    if (message->claimed != 0) return ResultCode::Success;
    if (message->expiration <= call.now) return ResultCode::BadRequest;
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(RewardCredits::InCreditOrder(message->rewards));
    if (!granted)
        Engine::Log::Warning("#LocalServer# message {} holds a reward the server cannot grant", message->messageId);
    credits.Save();
    message->claimed = call.now;
    ServerInbox::Store(call.database, call.playerId, *message);
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

void FillFresh(EndpointCall& call) { call.reply["inbox"] = ServerInbox::Fresh(call.database, call.playerId, call.now); }

void FillArchive(EndpointCall& call, Engine::Json& playerData) {
    playerData["messageArchive"] = ServerInbox::Archive(call.database, call.playerId, call.now);
}

const bool registered =
    (ServerEndpoints::AddEndpoint("getallmessages", GetAllMessages),
     ServerEndpoints::AddCommand("readmessage", ReadMessage), ServerEndpoints::AddCommand("claimmessage", ClaimMessage),
     ServerEndpoints::AddCommand("claimalliancemessage", ClaimMessage),
     ServerEndpoints::AddSection("messageArchive", FillArchive), ServerEndpoints::AddReplyPart(FillFresh), true);

}  // namespace

}  // namespace Kelvo::Local
