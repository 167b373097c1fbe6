/*
 * Builds an arena test mission around a campaign mission it owns. Map, texts, target, squad and
 * enemy mix are read through to that inner mission, while waves, element and the enemy
 * coefficients live in fields here. The squad has to be set before the heroes are read.
 */
#include "game/modes/missions/MissionLaunchHelper.h"

#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

using SimpleMissionArena = MissionLaunchHelper::SimpleMissionArena;
KELVO_REGISTER(SimpleMissionArena);

// Creates the inner mission once and never replaces it, so the forwards below use it without a
// check.
SimpleMissionArena::SimpleMissionArena(int32_t missionNumber, int32_t reachedWave, int32_t maxWave, bool isHolidayArena)
    : m_Base(Engine::New<CampaignMission>(missionNumber, false)),
      m_ReachedWave(reachedWave),
      m_MaxWave(maxWave),
      m_IsHolidayArena(isHolidayArena) {}

void SimpleMissionArena::SetSquad(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> first, Engine::Ref<Hero> second) {
    m_Base->SetSquad(std::move(leaderHero), std::move(first), std::move(second));
}

// These forwards replace the fixed answers of `NeutralMissionOf`; what is not forwarded, such as
// the time limit and the challenges, stays neutral.
std::vector<std::string> SimpleMissionArena::CollectAssets() const { return m_Base->CollectAssets(); }
std::string SimpleMissionArena::levelName() const { return m_Base->levelName(); }
std::string SimpleMissionArena::scenarioName() const { return m_Base->scenarioName(); }
int32_t SimpleMissionArena::levelMissionNumber() const { return m_Base->levelMissionNumber(); }
std::string SimpleMissionArena::missionName() const { return m_Base->missionName(); }
MissionTargetType SimpleMissionArena::missionTargetType() const { return m_Base->missionTargetType(); }
std::string SimpleMissionArena::missionDescription() const { return m_Base->missionDescription(); }
Engine::Ref<Hero> SimpleMissionArena::leader() const { return m_Base->leader(); }
Engine::Ref<Hero> SimpleMissionArena::wingMan1() const { return m_Base->wingMan1(); }
Engine::Ref<Hero> SimpleMissionArena::wingMan2() const { return m_Base->wingMan2(); }
std::vector<IMission::EnemyProbability> SimpleMissionArena::enemyProbabilities() const {
    return m_Base->enemyProbabilities();
}
float SimpleMissionArena::enemyMovementBonusFromPlayer() const { return m_Base->enemyMovementBonusFromPlayer(); }

}  // namespace Kelvo
