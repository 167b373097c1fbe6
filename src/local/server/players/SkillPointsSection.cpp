#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "local/server/heroes/SkillPointsRules.h"
#include "local/server/players/PlayerSections.h"

// Skill points: a new player starts with a few. The day's counts of bought packs and watched ads start again at
// the player's local midnight, so that the client, which never resets them itself, sees a new day's refills.
namespace Kelvo::Local {

namespace {

Engine::Json StartingSkillPoints(const EndpointCall&) {
    HeroSkillPointsDataRaw record;
    record.amount = 10;
    return RecordJson(record);
}

const AmendedSection<HeroSkillPointsDataRaw> skillPointsSection("skillPoints", StartingSkillPoints,
                                                                SkillPointsRules::ResetCountersOnNewDay);

}  // namespace

}  // namespace Kelvo::Local
