/*
 * Starts the "offersData" section from a default record turned into JSON; nothing in the call
 * changes the result.
 */
#include "game/model/records/store/PlayerOffersDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Offer purchases: none.
namespace Kelvo::Local {

namespace {

Engine::Json StartingOffers(const EndpointCall&) {
    Offers::PlayerOffersDataRaw record;
    return RecordJson(record);
}

const StoredSection offersDataSection("offersData", StartingOffers);

}  // namespace

}  // namespace Kelvo::Local
