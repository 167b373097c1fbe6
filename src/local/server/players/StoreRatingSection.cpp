#include "game/model/records/core/StoreRatingDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Store rating ("storeRating"): whether the player was sent to the store's rating page, which the buffered command
// "rateusdialogshown" records. A new player has not been.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "storeRating";

Engine::Json StartingStoreRating(const EndpointCall&) {
    StoreRatingDataRaw record;
    return RecordJson(record);
}

const StoredSection storeRatingSection(kSection, StartingStoreRating);

int RateUsDialogShown(EndpointCall& call, const Engine::Json&) {
    StoreRatingDataRaw record;
    record.hasRatedBefore = true;
    PlayerSections::Write(call.database, call.playerId, kSection, RecordJson(record));
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("rateusdialogshown", RateUsDialogShown), true);

}  // namespace

}  // namespace Kelvo::Local
