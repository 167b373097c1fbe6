#include "game/model/records/store/BlackMarketDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The black market: no slots until the store is stocked.
namespace Kelvo::Local {

namespace {

Engine::Json StartingBlackMarket(const EndpointCall&) {
    BlackMarketDataRaw record;
    return RecordJson(record);
}

const StoredSection blackMarketSection("blackMarket", StartingBlackMarket);

}  // namespace

}  // namespace Kelvo::Local
