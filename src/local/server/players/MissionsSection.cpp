#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "local/server/missions/CampaignRules.h"
#include "local/server/players/PlayerSections.h"

// Campaign missions: nothing played yet. The day's Hard plays and resets and the day's ad counts start again at
// the player's local midnight, so that the client, which never clears them itself, sees a new day's limits.
namespace Kelvo::Local {

namespace {

Engine::Json StartingMissions(const EndpointCall&) {
    MissionManagerDataRaw record;
    return RecordJson(record);
}

const AmendedSection<MissionManagerDataRaw> missionsSection("missions", StartingMissions, CampaignRules::StartNewDay);

}  // namespace

}  // namespace Kelvo::Local
