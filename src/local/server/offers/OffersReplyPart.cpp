#include "engine/data/JsonSerializer.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/offers/ServerOffers.h"

// The player-data reply's "offers" beside "playerData": the offers the server dealt to the player, not yet ended.
namespace Kelvo::Local {

namespace {

void ListOffers(EndpointCall& call) {
    if (call.playerId.empty()) return;
    Engine::Json list = Engine::Json::Array();
    for (const auto& offer : ServerOffers::Dealt(call)) list.Add(Engine::JsonSerializer::Write(*offer));
    call.reply["offers"] = std::move(list);
}

const bool offersPart = (ServerEndpoints::AddReplyPart(ListOffers), true);

}  // namespace

}  // namespace Kelvo::Local
