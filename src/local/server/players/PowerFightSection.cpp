/*
 * Registers the stored section "powerFightData" at program start with a default-made record, which
 * PowerFightBook later rewrites with pool, submissions and result.
 */
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The power fight: nothing submitted.
namespace Kelvo::Local {

namespace {

Engine::Json StartingPowerFight(const EndpointCall&) {
    Alliances::AlliancePowerFightDataRaw record;
    return RecordJson(record);
}

const StoredSection powerFightDataSection("powerFightData", StartingPowerFight);

}  // namespace

}  // namespace Kelvo::Local
