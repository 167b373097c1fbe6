#include "game/model/records/core/StoreRatingDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Store rating: not rated.
namespace Kelvo::Local {

namespace {

Engine::Json StartingStoreRating(const EndpointCall&) {
    StoreRatingDataRaw record;
    return RecordJson(record);
}

const StoredSection storeRatingSection("storeRating", StartingStoreRating);

}  // namespace

}  // namespace Kelvo::Local
