/*
 * Turns one row of the missions table into a playable mission with a Normal and a Hard side held
 * next to each other. Setup() stores the row, then Initialize() lets the base read the Normal side
 * and fills the Hard fields itself. Afterwards the combat getters and setters pick a side by
 * activeDifficulty() at each call, so a change of difficulty needs no new Initialize(). The reward
 * queries take the difficulty as an argument instead, and add the first-win rewards while that
 * difficulty has no star.
 */
#include "game/modes/campaign/CampaignMissionBase.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/cards/Card.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/modes/campaign/looks/FirstTimeWingMenSlot.h"
#include "game/modes/campaign/looks/WorldLooks.h"

namespace Kelvo {

KELVO_REGISTER(CampaignMissionBase);

namespace {
bool IsHeroCard(const Engine::Ref<GameReward>& reward) {
    // The cast gives null for a reward that is not a card, which then counts as no hero card.
    const auto card = reward.As<GameRewardCard>();
    return card && card->isHeroCard();
}
}  // namespace

void CampaignMissionBase::Construct(Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager) {
    m_EnergyManager = std::move(energyManager.value);
    m_Localization = std::move(localization.value);
    m_GameModesUnlockManager = gameModesUnlockManager.value;
}

bool CampaignMissionBase::isHardModeLocked() const {
    auto unlocks = m_GameModesUnlockManager.Lock();
    // The weak reference may be empty or expired, and Hard then counts as locked.
    return !unlocks || unlocks->isHardModeLocked();
}

void CampaignMissionBase::Setup(Engine::Ref<MissionsConfigRow> row, Engine::Ref<FirstTimeWingMenSlot> wingMenOverride,
                                Engine::Ref<WorldLooks> worldLooks) {
    // A null row keeps the one already held, initially the default row, so m_MissionConfig is
    // never null and the accessors can dereference it untested. The other two are replaced even by
    // null.
    if (row) m_MissionConfig = std::move(row);
    m_WingMenOverride = std::move(wingMenOverride);
    m_WorldLooks = std::move(worldLooks);
}

void CampaignMissionBase::Initialize() {
    // With Hard selected, the overridden setters would write the values the base reads for Normal
    // into the Hard fields. The flag sends them to the base until its Initialize() returns.
    m_Initializing = true;
    ConfigBasedMission::Initialize();
    m_Initializing = false;

    const MissionsConfigRow& row = *m_MissionConfig;
    m_EnemyHpCoefficientHard = row.healthHard();
    m_EnemyDamageCoefficientHard = row.damageHard();
    // Cleared first so that a second Initialize() does not append to the old mix. Slots without a
    // positive probability are dropped: 60, 0 and 40 leave two entries.
    m_EnemyProbabilitiesHard.clear();
    for (auto [probability, type] : {std::pair{row.enemy1ProbabilityHard(), &row.enemy1TypeHard()},
                                     std::pair{row.enemy2ProbabilityHard(), &row.enemy2TypeHard()},
                                     std::pair{row.enemy3ProbabilityHard(), &row.enemy3TypeHard()}})
        if (probability > 0)
            m_EnemyProbabilitiesHard.emplace_back(probability, ConfigParsing::GetDamageType(*type, true));

    // The rows stay null without the reward tables. The first-win list is built from both the
    // regular and the first-win row, so it needs hardRow too.
    Engine::Ref<RewardSetsRow> hardRow, firstWinHardRow;
    if (rewardSets()) {
        hardRow = rewardSets()->GetRow(row.hardmodeRewardSet());
        firstWinHardRow = rewardSets()->GetRow(row.firstWinHardmodeRewardSet());
    }
    if (rewardParsing()) {
        m_HardRewards = rewardParsing()->GetRewards(hardRow.get());
        m_FirstWinHardRewards = rewardParsing()->GetFirstRewards(hardRow.get(), firstWinHardRow.get());
    }

    Engine::Ref<MissionChallengeConfigRow> first, second, third;
    if (challengeConfig()) {
        // The first challenge has the same fixed id for every mission; only the second and third
        // come from the row. Their order here is the order of the finished list.
        first = challengeConfig()->GetRow(MissionChallengeConfigIds::challenge1);
        second = challengeConfig()->GetRow(row.challenge1Hard());
        third = challengeConfig()->GetRow(row.challenge2Hard());
    }
    m_MissionHardChallenges = MissionChallengeParsing::CreateMissionChallenges({first, second, third}, this, true);
}

int32_t CampaignMissionBase::hardModeEnergyCost() const {
    // Without energy data Hard costs the same as Normal. With a multiplier of 2, a cost of 6
    // becomes 12.
    const int32_t multiplier =
        m_EnergyManager && m_EnergyManager->data() ? m_EnergyManager->data()->hardModeMultiplier() : 1;
    return multiplier * energyCost();
}

int32_t CampaignMissionBase::hardStarsInMission() const {
    int32_t stars = 0;
    // The Hard challenges whatever the difficulty: with Normal selected these are not the ones shown.
    for (const auto& challenge : m_MissionHardChallenges)
        if (challenge && challenge->completed()) ++stars;
    return stars;
}

// Only the regular Hard rewards count, so a hero card found just among the first-win rewards sets
// no daily limit.
bool CampaignMissionBase::hasHardLimit() const { return std::ranges::any_of(m_HardRewards, IsHeroCard); }

std::string CampaignMissionBase::districtKey() const {
    // The dash keeps keys distinct: world 1 district 12 gives "1-12", world 11 district 2 gives
    // "11-2".
    return std::to_string(worldNumber()) + "-" + std::to_string(districtNumber());
}

float CampaignMissionBase::enemyHpCoefficient() const {
    return isHardActive() ? m_EnemyHpCoefficientHard : ConfigBasedMission::enemyHpCoefficient();
}

void CampaignMissionBase::enemyHpCoefficient(float value) {
    // Writes to the side the getter reads, so a value set during play comes back from the getter
    // while the difficulty stays the same. The damage and element mix setters follow the same
    // rule.
    if (isHardActive() && !m_Initializing)
        m_EnemyHpCoefficientHard = value;
    else
        ConfigBasedMission::enemyHpCoefficient(value);
}

float CampaignMissionBase::enemyDamageCoefficient() const {
    return isHardActive() ? m_EnemyDamageCoefficientHard : ConfigBasedMission::enemyDamageCoefficient();
}

void CampaignMissionBase::enemyDamageCoefficient(float value) {
    if (isHardActive() && !m_Initializing)
        m_EnemyDamageCoefficientHard = value;
    else
        ConfigBasedMission::enemyDamageCoefficient(value);
}

std::vector<IMission::EnemyProbability> CampaignMissionBase::enemyProbabilities() const {
    return isHardActive() ? m_EnemyProbabilitiesHard : ConfigBasedMission::enemyProbabilities();
}

void CampaignMissionBase::enemyProbabilities(std::vector<EnemyProbability> value) {
    if (isHardActive() && !m_Initializing)
        m_EnemyProbabilitiesHard = std::move(value);
    else
        ConfigBasedMission::enemyProbabilities(std::move(value));
}

std::vector<Engine::Ref<Challenge>> CampaignMissionBase::missionChallenges() const {
    // Both sets exist from Initialize() on, each with its own completion state, so switching
    // difficulty swaps the set without resetting either.
    return isHardActive() ? m_MissionHardChallenges : ConfigBasedMission::missionChallenges();
}

WeaponType CampaignMissionBase::wingMenType() const {
    // The override ends with the first Normal star, even when Hard is the selected difficulty.
    if (m_WingMenOverride && m_WingMenOverride->HasOverride(missionId()) && normalStars() == 0)
        return m_WingMenOverride->GetOverride(missionId());
    return ConfigBasedMission::wingMenType();
}

std::string CampaignMissionBase::Translate(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

std::string CampaignMissionBase::TranslateFormat(const std::string& id,
                                                 std::initializer_list<Tarnwick::Core::FormatArg> args) const {
    if (m_Localization) return m_Localization->LocalizeFormat(id, args);
    // Without localization the id itself serves as the format text, so a caller still gets a
    // string.
    return Tarnwick::Core::CompositeFormat::Format(id, args);
}

std::string CampaignMissionBase::missionName() const { return TranslateFormat("ID_MissionX", {displayNumber()}); }

std::string CampaignMissionBase::missionDescription() const {
    // A description of only spaces or tabs counts as none. The map's description id marks absence
    // with the literal text "null", not with an empty string.
    const std::string& description = m_MissionConfig->description();
    if (description.find_first_not_of(" \t") != std::string::npos) return Translate(description);
    // A row without a description has its map's.
    if (auto entry = metaData(); entry->descriptionId() != "null") return Translate(entry->descriptionId());
    return {};
}

std::string CampaignMissionBase::missionWorldName() const {
    const std::string world = m_WorldLooks ? Translate(m_WorldLooks->GetLocalization(worldNumber())) : std::string();
    return world + " " + std::to_string(displayNumber());
}

std::string CampaignMissionBase::missionUnlockName() const {
    if (worldNumber() == 1) return TranslateFormat("ID_MissionX", {displayNumber()});
    // The arguments are positional, display number first: mission 4 of world 2 passes 4, 2.
    return TranslateFormat("ID_WYMissionX", {displayNumber(), worldNumber()});
}

std::string CampaignMissionBase::missionDebugName() const {
    // M is the display number, not missionNumber(). World 2, district 1, display number 4 gives
    // "W:2 D:1 M:4"; quick wins send this text with their command.
    return "W:" + std::to_string(worldNumber()) + " D:" + std::to_string(districtNumber()) +
           " M:" + std::to_string(displayNumber());
}

Engine::Ref<RewardSetsRow> CampaignMissionBase::GetRewardSetsRow(Difficulty difficulty) const {
    if (!rewardSets()) return nullptr;
    // Gives the regular set of the difficulty, never the first-win one. Null without the reward
    // tables, so callers test the result.
    return rewardSets()->GetRow(difficulty == Difficulty::Hard ? m_MissionConfig->hardmodeRewardSet()
                                                               : m_MissionConfig->rewardSet());
}

const std::vector<Engine::Ref<GameReward>>& CampaignMissionBase::PossibleRewards(Difficulty difficulty) const {
    // Returns a reference to the stored list, which the next Initialize() refills; do not keep it
    // across that call.
    return difficulty == Difficulty::Hard ? m_HardRewards : rewards();
}

bool CampaignMissionBase::ContainCardReward(const std::string& cardId, Difficulty difficulty) const {
    // Leaves the first-win rewards out, unlike ContainsReward(), so the two can differ for a card
    // only a first win gives.
    return std::ranges::any_of(PossibleRewards(difficulty), [&cardId](const Engine::Ref<GameReward>& reward) {
        return reward && reward->type() == RewardType::Card && reward->param() == cardId;
    });
}

bool CampaignMissionBase::ContainsReward(const GameReward& reward, Difficulty difficulty) const {
    const auto sameKind = [&reward](const Engine::Ref<GameReward>& candidate) {
        // Amounts are not compared. An empty param matches any reward of the type, while a filled
        // one must be equal.
        return candidate && candidate->type() == reward.type() &&
               (reward.param().empty() || candidate->param() == reward.param());
    };
    if (std::ranges::any_of(PossibleRewards(difficulty), sameKind)) return true;
    // Once the difficulty has a star its first win is used up, so those rewards no longer count as
    // obtainable.
    if (HasStar(difficulty)) return false;
    return std::ranges::any_of(difficulty == Difficulty::Hard ? m_FirstWinHardRewards : firstWinRewards(), sameKind);
}

Engine::Ref<GameReward> CampaignMissionBase::HeroCardReward(Difficulty difficulty) const {
    // The first-win card takes precedence while there is no star. If that list holds no hero card,
    // the search falls through to the regular rewards, and null means neither has one.
    if (!HasStar(difficulty)) {
        const auto& firstWin = difficulty == Difficulty::Hard ? m_FirstWinHardRewards : firstWinRewards();
        if (auto found = std::ranges::find_if(firstWin, IsHeroCard); found != firstWin.end()) return *found;
    }
    const auto& possible = PossibleRewards(difficulty);
    const auto found = std::ranges::find_if(possible, IsHeroCard);
    return found == possible.end() ? nullptr : *found;
}

}  // namespace Kelvo
