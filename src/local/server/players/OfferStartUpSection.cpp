/*
 * Hands the "offerStartUpData" section its starting JSON, made from an untouched default record
 * and independent of the player calling.
 */
#include "game/model/records/store/OfferStartUpDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Start-up offers: none queued.
namespace Kelvo::Local {

namespace {

Engine::Json StartingOfferStartUp(const EndpointCall&) {
    OfferStartUpDataRaw record;
    return RecordJson(record);
}

const StoredSection offerStartUpDataSection("offerStartUpData", StartingOfferStartUp);

}  // namespace

}  // namespace Kelvo::Local
