/*
 * Builds the tutorial's mission from table cells and answers the mission interface from the fields
 * it fills. UpdateWithConfigs runs Initialize, which reads level, metadata, coefficients, enemies,
 * rewards and challenges in turn, and then marks the mission ready. Value is the one door to the
 * tutorial table and gives an empty text for a missing table or row. SetTables has to come first
 * for the cells to be found; without it the names are empty, the enemy share is 0 and the mission
 * number is 1.
 */
#include "game/modes/tutorial/TutorialMission.h"

#include <charconv>

#include "framework/config/CellNumberFormat.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/tables/missions/TutorialConfig.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialMission);

using Ids = TutorialConfigIds;

// Each service may be absent, and the methods that use one test it for null first.
void TutorialMission::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<MissionManager>> missionManager) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
    // Held weakly, so the mission does not keep its manager alive; Lock can give null later on.
    m_MissionManager = missionManager.value;
}

void TutorialMission::SetTables(Engine::Ref<RewardSets> rewardSets, Engine::Ref<TutorialConfig> config,
                                Engine::Ref<MissionChallengeConfig> challengeConfig) {
    m_RewardSets = std::move(rewardSets);
    m_Config = std::move(config);
    m_ChallengeConfig = std::move(challengeConfig);
}

std::string TutorialMission::Value(int id) const {
    if (!m_Config) return {};
    auto row = m_Config->GetRow(static_cast<Ids>(id));
    return row ? row->value() : std::string();
}

float TutorialMission::ParseCoefficient(std::string_view text) {
    // Read as every table cell is, whatever the machine's language; a text that is no whole number reads as 0.
    try {
        return Tarnwick::Core::CellNumberFormat().ParseFloat(text);
    } catch (const std::exception&) {
        // One bad cell costs only its own number: Initialize goes on with the other cells.
        return 0.0f;
    }
}

// May run repeatedly, as each step overwrites what the last run left. Without a mission manager
// the target type, description, icon and analytic name keep the values they had, at first the
// header's defaults.
void TutorialMission::Initialize(bool withRewards) {
    ReadLevel();
    if (const auto missions = m_MissionManager.Lock()) {
        const auto entry = missions->GetMetaData(*this);
        m_MissionTargetType = entry->targetType();
        m_DescriptionId = entry->descriptionId();
        m_IconName = entry->icon();
        m_AnalyticTypeName = entry->analyticName();
    }
    m_EnemyHpCoefficient = ParseCoefficient(Value(static_cast<int>(Ids::enemyHpCoefficient)));
    m_EnemyDamageCoefficient = ParseCoefficient(Value(static_cast<int>(Ids::enemyDamageCoefficient)));
    m_EnemySpeedCoefficient = ParseCoefficient(Value(static_cast<int>(Ids::enemyMovementSpeedCoefficient)));
    m_EnemySpeedPlayerBonus = ParseCoefficient(Value(static_cast<int>(Ids::enemyMovementPlayerBonus)));
    ReadEnemies();
    Engine::Ref<RewardSetsRow> rewardRow;
    if (m_RewardSets) rewardRow = m_RewardSets->GetRow(Value(static_cast<int>(Ids::rewardSet)));
    // Cleared whatever withRewards says, so a run without rewards leaves an empty list rather than
    // an earlier run's.
    m_Rewards.clear();
    if (withRewards && m_RewardParsing) m_Rewards = m_RewardParsing->GetRewards(rewardRow.get());
    ReadChallenges();
    // Reading alone never makes the mission ready; UpdateWithConfigs raises the flag after this
    // returns.
    m_IsReady = false;
}

// The text before the first dash is the level, and the whole text is the scenario: "A-B" gives
// level "A" and scenario "A-B". Without a dash, "A" gives level "A" and an empty scenario.
void TutorialMission::ReadLevel() {
    const std::string level = Value(static_cast<int>(Ids::levelName));
    const auto dash = level.find('-');
    m_ScenarioName = dash == std::string::npos ? std::string() : level;
    m_LevelName = level.substr(0, dash);
    const std::string number = Value(static_cast<int>(Ids::missionNumber));
    int32_t parsed = 1;
    // from_chars takes the leading digits, so "12x" reads as 12. An empty text, one that starts
    // with no number or one too large for 32 bits reports an error, and the mission number is then
    // 1.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    m_LevelMissionNumber = error == std::errc() ? parsed : 1;
}

void TutorialMission::ReadEnemies() {
    // The one entry reads "Element:share".
    const std::string text = Value(static_cast<int>(Ids::enemyProbabilities));
    const auto colon = text.find(':');
    const std::string element = text.substr(0, colon);
    // "X:0.25" gives element "X" with the share 0.25. Without a colon the whole text is the
    // element and the share is 0.
    const float share = colon == std::string::npos ? 0.0f : ParseCoefficient(std::string_view(text).substr(colon + 1));
    m_EnemyProbabilities = {{share, ConfigParsing::GetDamageType(element, true)}};
}

void TutorialMission::ReadChallenges() {
    Engine::Ref<MissionChallengeConfigRow> first, second, third;
    if (m_ChallengeConfig) {
        // Like every campaign mission, the first is the table's fixed "challenge1" row.
        first = m_ChallengeConfig->GetRow(MissionChallengeConfigIds::challenge1);
        // These two ids name cells of the tutorial table, whose texts are the row keys in the
        // challenge table; only the first challenge is looked up by a fixed id.
        second = m_ChallengeConfig->GetRow(Value(static_cast<int>(Ids::challenge1)));
        third = m_ChallengeConfig->GetRow(Value(static_cast<int>(Ids::challenge2)));
    }
    m_MissionChallenges = MissionChallengeParsing::CreateMissionChallenges({first, second, third}, this, false);
}

void TutorialMission::UpdateWithConfigs() {
    Initialize();
    m_IsReady = true;
}

// Counts the challenge objects made by ReadChallenges, not the numbers given to SetChallenges,
// which GetChallengeComplete reads.
int32_t TutorialMission::stars() const {
    int32_t count = 0;
    for (const auto& challenge : m_MissionChallenges)
        if (challenge && challenge->completed()) ++count;
    return count;
}

std::vector<std::string> TutorialMission::CollectAssets() const {
    // As a campaign mission's: the enemies, the player's stage and the additional content come with the level,
    // so that a downloaded first mission does not start without them.
    const auto missions = m_MissionManager.Lock();
    const auto entry = missions ? missions->GetMetaData(*this) : MissionMetaData::CreateFake();
    return entry->MissionKeys(m_LevelName, m_ScenarioName);
}

std::string TutorialMission::missionName() const {
    return m_Localization ? m_Localization->Localize(kNameId) : std::string(kNameId);
}

std::string TutorialMission::missionDescription() const {
    return m_Localization ? m_Localization->Localize(m_DescriptionId) : m_DescriptionId;
}

// Takes the first hero in the manager's order whose id contains the part anywhere, so that order
// decides between several matches. Null means no manager or no such hero.
Engine::Ref<Hero> TutorialMission::leader() const {
    if (!m_HeroManager) return {};
    for (const auto& hero : m_HeroManager->heroes())
        if (hero && hero->heroId().find(kLeaderIdPart) != std::string::npos) return hero;
    return {};
}

int32_t TutorialMission::GetChallengeComplete(int32_t challengeIndex, bool /*isHard*/) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Until SetChallenges has run the list is empty and each index gives 0.
    if (challengeIndex < 0 || static_cast<size_t>(challengeIndex) >= m_Challenges.size()) return 0;
    return m_Challenges[static_cast<size_t>(challengeIndex)];
}

}  // namespace Kelvo
