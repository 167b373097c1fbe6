/*
 * Turns launch settings into the state a test mission reports while it is played. Fill copies what
 * all kinds share and resolves hero ids to heroes; the arena and titan classes then add or replace
 * their own part, so Fill has to run first for a titan's mix to last. The map's target,
 * description and icon come separately, through TakeMetaData.
 */
#include "game/modes/missions/launch/SimpleMission.h"

#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/missions/launch/MissionLaunchSettings.h"

namespace Kelvo {

using SimpleMission = MissionLaunchHelper::SimpleMission;
using SimpleMissionArena = MissionLaunchHelper::SimpleMissionArena;
using SimpleMissionTitan = MissionLaunchHelper::SimpleMissionTitan;
using SimpleMissionPVP = MissionLaunchHelper::SimpleMissionPVP;
KELVO_REGISTER(SimpleMission);
KELVO_REGISTER(SimpleMissionArena);
KELVO_REGISTER(SimpleMissionTitan);
KELVO_REGISTER(SimpleMissionPVP);

// The cut is at the first "-": "Harbor-Night" gives "Harbor". Without a "-" the search returns
// npos and substr keeps the whole path.
std::string SimpleMission::LevelOf(const std::string& scenePath) { return scenePath.substr(0, scenePath.find('-')); }

// The scenario is the full path, not the part after the dash: "Harbor-Night" stays "Harbor-Night",
// and plain "Harbor" gives an empty string.
std::string SimpleMission::ScenarioOf(const std::string& scenePath) {
    // Without a scenario the map loads its own "-Day" lighting.
    return scenePath.find('-') != std::string::npos ? scenePath : std::string();
}

void SimpleMission::Fill(const MissionLaunchSettings& settings, const HeroManager& heroes) {
    m_LevelName = LevelOf(settings.scenePath);
    m_ScenarioName = ScenarioOf(settings.scenePath);
    m_LevelMissionNumber = settings.missionNumber;
    // An empty place stays empty; an unknown id too, which the hero manager logs.
    const auto hero = [&heroes](const std::string& id) { return id.empty() ? nullptr : heroes.GetHero(id); };
    SetSquad(hero(settings.leaderId), hero(settings.wingman1Id), hero(settings.wingman2Id));
    m_HpCoefficient = settings.zombiesHpCoef;
    m_DamageCoefficient = settings.zombiesDmgCoef;
    m_SpeedCoefficient = settings.zombiesSpeedCoef;
    m_MovementBonusFromPlayer = settings.enemyMovementBonusFromPlayer;
    m_NoEnemyIntroduction = settings.noEnemyIntroduction;
    // Clearing first lets a second Fill replace the mix instead of adding to it. Null entries are
    // dropped, and the shares are copied as they stand, without scaling them to a sum of one.
    m_EnemyProbabilities.clear();
    for (const auto& share : settings.probabilities)
        if (share) m_EnemyProbabilities.emplace_back(share->probability, share->type);
}

void SimpleMission::TakeMetaData(const MissionMetaData& entry) {
    m_MissionTargetType = entry.targetType();
    m_MissionDescription = entry.descriptionId();
    m_IconName = entry.icon();
}

void SimpleMission::SetSquad(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> first, Engine::Ref<Hero> second) {
    m_Leader = std::move(leaderHero);
    m_WingMan1 = std::move(first);
    m_WingMan2 = std::move(second);
}

void SimpleMissionArena::FillArena(const MissionLaunchSettings& settings) {
    m_ReachedWave = settings.arenaStartWave;
    m_MaxWave = settings.arenaMaxWave;
    m_IsHoliday = settings.isHolidayArena;
    m_ShouldOverrideParameters = settings.arenaShouldOverrideParameters;
    // An arena's element is its mix's first; a launch with no mix keeps none.
    if (!settings.probabilities.empty() && settings.probabilities.front())
        SimpleMission::element(settings.probabilities.front()->type);
}

// With the base name "Waves" and the rarity Normal this gives "Waves_Normal".
std::string SimpleMissionTitan::GetMapConfig(const std::string& baseConfigName) const {
    return baseConfigName + "_" + Engine::TypeOf<TitanRarity>().EnumName(static_cast<int64_t>(m_TitanRarity));
}

void SimpleMissionTitan::SetEnemyProbabilities(ElementType onlyElement) {
    // The base method is named in full because this class's one-argument version hides it. A share
    // of 1 gives the element the whole mix.
    SimpleMission::SetEnemyProbabilities({{1.0F, onlyElement}});
}

}  // namespace Kelvo
