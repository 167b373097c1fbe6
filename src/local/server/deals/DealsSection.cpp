#include "game/model/records/store/DealsDataRaw.h"
#include "local/server/deals/DealsStock.h"
#include "local/server/players/PlayerSections.h"

// Deals: each store dealt from the server's table, and dealt anew when its period ends.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDeals(const EndpointCall&) {
    DealsDataRaw record;
    return RecordJson(record);
}

const AmendedSection<DealsDataRaw> dealsDataSection("dealsData", StartingDeals, DealsStock::Renew);

}  // namespace

}  // namespace Kelvo::Local
