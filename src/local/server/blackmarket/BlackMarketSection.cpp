#include "game/model/records/store/BlackMarketDataRaw.h"
#include "local/server/blackmarket/BlackMarketStock.h"
#include "local/server/players/PlayerSections.h"

// The black market: a new player finds it stocked.
namespace Kelvo::Local {

namespace {

Engine::Json StartingBlackMarket(const EndpointCall&) {
    BlackMarketDataRaw record;
    record.slots = BlackMarketStock::Slots();
    return RecordJson(record);
}

const StoredSection blackMarketSection("blackMarket", StartingBlackMarket);

}  // namespace

}  // namespace Kelvo::Local
