#include "game/model/records/store/AlienGiftDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The alien gift: never opened.
namespace Kelvo::Local {

namespace {

Engine::Json StartingAlienGift(const EndpointCall&) {
    AlienGiftDataRaw record;
    return RecordJson(record);
}

const StoredSection alienGiftDataSection("alienGiftData", StartingAlienGift);

}  // namespace

}  // namespace Kelvo::Local
