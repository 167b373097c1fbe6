#include "local/server/ServerEndpoints.h"
#include "local/server/sales/ServerSales.h"

// The player-data reply's "sales" beside "playerData": every sale not yet ended, for every player alike.
namespace Kelvo::Local {

namespace {

void ListSales(EndpointCall& call) { call.reply["sales"] = ServerSales::Listed(call.database, call.now); }

const bool salesPart = (ServerEndpoints::AddReplyPart(ListSales), true);

}  // namespace

}  // namespace Kelvo::Local
