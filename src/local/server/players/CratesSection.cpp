/*
 * Gives the "crates" section its starting JSON from a default-built record, without looking at the
 * call.
 */
#include "game/model/records/progression/PlayerCratesDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Crates: none opened.
namespace Kelvo::Local {

namespace {

Engine::Json StartingCrates(const EndpointCall&) {
    PlayerCratesDataRaw record;
    return RecordJson(record);
}

const StoredSection cratesSection("crates", StartingCrates);

}  // namespace

}  // namespace Kelvo::Local
