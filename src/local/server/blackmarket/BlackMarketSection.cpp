#include "game/model/records/store/BlackMarketDataRaw.h"
#include "local/server/blackmarket/BlackMarketStock.h"
#include "local/server/players/PlayerSections.h"

// The black market: a new player finds it stocked, and every day of the player's starts with fresh slots and the
// day's restocks.
namespace Kelvo::Local {

namespace {

Engine::Json StartingBlackMarket(const EndpointCall&) {
    BlackMarketDataRaw record;
    record.slots = BlackMarketStock::Slots();
    return RecordJson(record);
}

const AmendedSection<BlackMarketDataRaw> blackMarketSection("blackMarket", StartingBlackMarket,
                                                            BlackMarketStock::Renew);

}  // namespace

}  // namespace Kelvo::Local
