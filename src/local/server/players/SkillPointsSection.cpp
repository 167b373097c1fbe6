#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Skill points: a new player starts with a few.
namespace Kelvo::Local {

namespace {

Engine::Json StartingSkillPoints(const EndpointCall&) {
    HeroSkillPointsDataRaw record;
    record.amount = 10;
    return RecordJson(record);
}

const StoredSection skillPointsSection("skillPoints", StartingSkillPoints);

}  // namespace

}  // namespace Kelvo::Local
