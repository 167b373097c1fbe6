/*
 * Ties the "introducedEnemies" section to a starting record left at its defaults, so the start
 * does not depend on the call.
 */
#include "game/model/records/core/EnemyIntroDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Enemies introduced: none yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingIntroducedEnemies(const EndpointCall&) {
    EnemyIntroDataRaw record;
    return RecordJson(record);
}

const StoredSection introducedEnemiesSection("introducedEnemies", StartingIntroducedEnemies);

}  // namespace

}  // namespace Kelvo::Local
