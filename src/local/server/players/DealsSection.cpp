#include "game/model/records/store/DealsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Deals: none dealt yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingDeals(const EndpointCall&) {
    DealsDataRaw record;
    return RecordJson(record);
}

const StoredSection dealsDataSection("dealsData", StartingDeals);

}  // namespace

}  // namespace Kelvo::Local
