/*
 * Turns one row of a mission table into a playable mission. Construct stores the reward parser,
 * the mission starter and the config tables; Initialize has to follow it, since it reads those
 * tables together with the derived kind's row. Names, weapon kinds, enemies, coefficients, rewards
 * and challenges are then held in fields, while the time limit and movement bonus are read from
 * the row on each call and the metadata getters ask the starter each time. The heroes come
 * separately, through AssignHeroes or their setters.
 */
#include "game/modes/missions/ConfigBasedMission.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/IMissionConfigRow.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

// Initialize is not called here: it needs missionConfigRow, which is pure virtual and cannot reach
// the derived kind while this base is being constructed.
ConfigBasedMission::ConfigBasedMission(Engine::Ref<GameRewardParsing> rewardParsing,
                                       Engine::Ref<MissionManager> missionStarter,
                                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationModule) {
    Construct({std::move(rewardParsing)}, {std::move(missionStarter)}, {std::move(configurationModule)});
}

void ConfigBasedMission::Construct(Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                   Engine::Optional<Engine::Ref<MissionManager>> missionStarter,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configuration) {
    m_RewardParsing = std::move(rewardParsing.value);
    // Held weakly, so a mission does not keep its manager alive; metaData locks it for each read.
    m_MissionStarter = missionStarter.value;
    if (auto configurationModule = configuration.value) {
        m_ChallengeConfig = configurationModule->GetConfig<MissionChallengeConfig>("MissionChallengeConfig");
        m_RewardSets = configurationModule->GetConfig<RewardSets>("RewardSets");
    }
}

ConfigBasedMission::~ConfigBasedMission() = default;

void ConfigBasedMission::Initialize() {
    m_LevelMissionNumber = missionConfigRow().levelMission();
    const std::string& sceneName = missionConfigRow().sceneName();
    // "forest-night" gives the level "forest" and the whole name as scenario. "forest" has no
    // dash, so the scenario is empty and substr, given npos, returns the full name as the level.
    const auto dash = sceneName.find('-');
    m_ScenarioName = dash == std::string::npos ? std::string() : sceneName;
    m_LevelName = sceneName.substr(0, dash);
    m_LeaderType = ConfigParsing::GetHeroType(missionConfigRow().heroType(), true);
    m_WingMenType = static_cast<WeaponType>(missionConfigRow().wingmanType());
    // These go through virtual setters, so a derived kind that overrides them can adjust the row's
    // values while Initialize runs.
    enemyHpCoefficient(missionConfigRow().health());
    enemyDamageCoefficient(missionConfigRow().damage());
    m_EnemyMovementSpeedCoefficient = missionConfigRow().enemyMovementSpeedCoefficient();

    Engine::Ref<RewardSetsRow> rewardRow, firstWinRow;
    // Without the table both rows stay null and reach the parser as null. The first win's rewards
    // are parsed from the ordinary row as well as its own.
    if (m_RewardSets) {
        rewardRow = m_RewardSets->GetRow(missionConfigRow().rewardSet());
        firstWinRow = m_RewardSets->GetRow(missionConfigRow().firstWinRewardSet());
    }
    if (m_RewardParsing) {
        m_Rewards = m_RewardParsing->GetRewards(rewardRow.get());
        m_FirstWinRewards = m_RewardParsing->GetFirstRewards(rewardRow.get(), firstWinRow.get());
    }

    std::vector<EnemyProbability> enemies;
    const IMissionConfigRow& row = missionConfigRow();
    // Slots without a positive probability are dropped and their type is never parsed:
    // probabilities 7, 0 and 3 leave two entries, for the first and third enemy.
    for (auto [probability, type] :
         {std::pair{row.enemy1Probability(), &row.enemy1Type()}, std::pair{row.enemy2Probability(), &row.enemy2Type()},
          std::pair{row.enemy3Probability(), &row.enemy3Type()}})
        if (probability > 0) enemies.emplace_back(probability, ConfigParsing::GetDamageType(*type, true));
    enemyProbabilities(std::move(enemies));
    // Runs last, so the mission handed to the challenge parsing already has its row values in
    // place.
    BuildChallenges();
}

void ConfigBasedMission::AssignHeroes(Engine::Ref<Hero> leaderHero, Engine::Ref<Hero> wingMan1Hero,
                                      Engine::Ref<Hero> wingMan2Hero) {
    m_Leader = std::move(leaderHero);
    m_WingMan1 = std::move(wingMan1Hero);
    m_WingMan2 = std::move(wingMan2Hero);
}

// Replaces the whole list. Callers that took missionChallenges earlier hold a copy of the vector
// and keep the old challenges.
void ConfigBasedMission::RegenerateChallenges() { BuildChallenges(); }

void ConfigBasedMission::BuildChallenges() {
    Engine::Ref<MissionChallengeConfigRow> first, second, third;
    if (m_ChallengeConfig) {
        // The first challenge always comes from the table's "challenge1" row, whatever the mission row names.
        first = m_ChallengeConfig->GetRow(MissionChallengeConfigIds::challenge1);
        // The numbering shifts by one: the row's challenge1 becomes the second challenge and its
        // challenge2 the third.
        second = m_ChallengeConfig->GetRow(missionConfigRow().challenge1());
        third = m_ChallengeConfig->GetRow(missionConfigRow().challenge2());
    }
    m_MissionChallenges = MissionChallengeParsing::CreateMissionChallenges({first, second, third}, this, false);
}

int32_t ConfigBasedMission::starsInMission() const {
    int32_t stars = 0;
    // Empty entries are skipped, so two completed challenges and a null one count as two stars.
    for (const auto& challenge : missionChallenges())
        if (challenge && challenge->completed()) ++stars;
    return stars;
}

Engine::Ref<MissionMetaData> ConfigBasedMission::metaData() const {
    // The lock fails both when no starter was given and when the manager is already gone.
    if (auto starter = m_MissionStarter.Lock()) return starter->GetMetaData(*this);
    return MissionMetaData::CreateFake();
}

std::string ConfigBasedMission::iconName() const { return metaData()->icon(); }

std::string ConfigBasedMission::analyticTypeName() const { return metaData()->analyticName(); }

std::vector<std::string> ConfigBasedMission::CollectAssets() const {
    // Both names are set by Initialize and are empty before it.
    return metaData()->MissionKeys(m_LevelName, m_ScenarioName);
}

MissionTargetType ConfigBasedMission::missionTargetType() const { return metaData()->targetType(); }

bool ConfigBasedMission::isBoss() const { return metaData()->isBoss(); }

float ConfigBasedMission::enemyMovementBonusFromPlayer() const {
    return missionConfigRow().enemyMovementBonusFromPlayer();
}

std::optional<float> ConfigBasedMission::timeLimit() const {
    const int32_t limit = missionConfigRow().timeLimit();
    // Any negative value means no limit: -1 gives none, while 0 is passed on as a limit of 0 and
    // 90 as 90.
    if (limit < 0) return std::nullopt;
    return static_cast<float>(limit);
}

}  // namespace Kelvo
