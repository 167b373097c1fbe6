#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "local/server/heroes/SkillPointsRules.h"
#include "local/server/players/PlayerSections.h"

// Skill points: a new player starts with a few. The day's counts of bought packs and watched ads start again at
// the player's local midnight, so that the client, which never resets them itself, sees a new day's refills.
namespace Kelvo::Local {

namespace {

constexpr const char* kSkillPointsKey = "skillPoints";

Engine::Json StartingSkillPoints(const EndpointCall&) {
    HeroSkillPointsDataRaw record;
    record.amount = 10;
    return RecordJson(record);
}

void FillSkillPoints(EndpointCall& call, Engine::Json& playerData) {
    Engine::Json stored = PlayerSections::ReadOrStart(call, kSkillPointsKey, StartingSkillPoints);
    HeroSkillPointsDataRaw points;
    Engine::JsonSerializer::ReadInto(stored, points);
    if (SkillPointsRules::ResetCountersOnNewDay(call, points)) {
        stored = RecordJson(points);
        PlayerSections::Write(call.database, call.playerId, kSkillPointsKey, stored);
    }
    playerData[kSkillPointsKey] = std::move(stored);
}

const struct SkillPointsSection {
    SkillPointsSection() { ServerEndpoints::AddSection(kSkillPointsKey, FillSkillPoints); }
} skillPointsSection;

}  // namespace

}  // namespace Kelvo::Local
