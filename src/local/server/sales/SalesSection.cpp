#include "local/server/ServerEndpoints.h"
#include "local/server/sales/ServerSales.h"

// The reply's top-level "sales": every sale not yet ended, for every player alike.
namespace Kelvo::Local {

namespace {

void ListSales(EndpointCall& call, Engine::Json& playerData) {
    // Only a reply's player data names its player; the sections are also filled to start a new player's records.
    if (!playerData.Find("playerId")) return;
    call.reply["sales"] = ServerSales::Listed(call.database, call.now);
}

const bool salesSection = (ServerEndpoints::AddSection("sales", ListSales), true);

}  // namespace

}  // namespace Kelvo::Local
