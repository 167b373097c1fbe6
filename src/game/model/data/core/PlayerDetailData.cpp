/*
 * Keeps the player's level and experience consistent with the level table, works out level-up
 * rewards and applies the name rules. Loaded records and locally added experience both pass
 * through SimulateAddingXP, and a resulting rise goes to RaiseLevel, which remembers the first
 * unpaid level until ClaimLocallyLevelUpRewards clears it. Tables that are absent lead to fallback
 * values, so the getters work before the configuration is there.
 */
#include "game/model/data/core/PlayerDetailData.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/TextAsset.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/client/NameConfig.h"
#include "game/model/tables/client/PlayerLevelConfig.h"

namespace Kelvo {

// The module must be stored before FindConfigs, which returns at once without it. An absent reward
// parser leaves a null reference, which ToGameRewards answers with an empty list.
void PlayerDetailData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                 Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_ConfigurationsModule = std::move(configurations);
    m_GameRewardParsing = std::move(rewardParsing.value);
    FindConfigs();
    LoadAllowedCharacters();
}

int32_t PlayerDetailData::maxLevel() const {
    // Without a table the top level is 1, so levels from 1 up count as the maximum and no
    // experience is carried over.
    return m_LevelConfig ? static_cast<int32_t>(m_LevelConfig->rows.size()) : 1;
}

float PlayerDetailData::experienceProgress() const {
    if (isMaxLevel()) return 0;
    const int64_t need = maxExperience();
    // The check keeps 0 and the -1 of an unknown need out of the division.
    return need > 0 ? static_cast<float>(experience()) / static_cast<float>(need) : 0;
}

// The cost of leaving a level stands in the next level's row: for level 3 this reads level 4's
// row, index 3. The check against the top keeps that lookup inside the table.
int64_t PlayerDetailData::GetMaxXPForLevel(int32_t forLevel) const {
    if (forLevel >= maxLevel()) return -1;
    const PlayerLevelConfigRow* row = RowForLevel(forLevel + 1);
    return row ? row->levelXP() : -1;
}

int32_t PlayerDetailData::GetMaxEnergy(int32_t forLevel) const {
    const PlayerLevelConfigRow* row = RowForLevel(forLevel);
    return row ? row->maxEnergy() : 0;
}

int32_t PlayerDetailData::GetEnergyRewardForLevel(int32_t forLevel) const {
    const PlayerLevelConfigRow* row = RowForLevel(forLevel);
    return row ? row->energyReward() : 0;
}

int32_t PlayerDetailData::GetHardCurrencyRewardForLevel(int32_t forLevel) const {
    const PlayerLevelConfigRow* row = RowForLevel(forLevel);
    return row ? row->gold() : 0;
}

// Two zeros let every pending level through, whatever the balances already hold.
std::vector<Engine::Ref<DatabaseReward>> PlayerDetailData::serverRewards() const { return LevelRewards(0, 0); }

std::vector<Engine::Ref<DatabaseReward>> PlayerDetailData::rewardsMissingOnDevice() const {
    return LevelRewards(m_EnergyInBalanceForLevel + 1, m_GoldInBalanceForLevel + 1);
}

// Sums energy and gold separately over the pending levels. With levels 3 to 5 unpaid, energy held
// up to level 4 and gold up to level 3, rewardsMissingOnDevice passes 5 and 4: energy comes from
// level 5 alone, gold from levels 4 and 5.
std::vector<Engine::Ref<DatabaseReward>> PlayerDetailData::LevelRewards(int32_t firstEnergyLevel,
                                                                        int32_t firstGoldLevel) const {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    const auto add = [&](RewardType type, int32_t amount) {
        if (amount <= 0) return;
        auto reward = Engine::New<DatabaseReward>();
        reward->type = type;
        reward->amount = amount;
        rewards.push_back(reward);
    };
    const int32_t last = levelNumber();
    // With nothing pending, or a noted level above the current one, only the current level is
    // counted.
    const int32_t first = m_FirstUnpaidLevel > 0 && m_FirstUnpaidLevel <= last ? m_FirstUnpaidLevel : last;
    int32_t energy = 0, gold = 0;
    for (int32_t level = first; level <= last; ++level) {
        if (level >= firstEnergyLevel) energy += GetEnergyRewardForLevel(level);
        if (level >= firstGoldLevel) gold += GetHardCurrencyRewardForLevel(level);
    }
    add(RewardType::Energy, energy);
    add(RewardType::Hard, gold);
    return rewards;
}

std::vector<Engine::Ref<GameReward>> PlayerDetailData::GetRewards() const { return ToGameRewards(serverRewards()); }

std::vector<Engine::Ref<GameReward>> PlayerDetailData::ToGameRewards(
    const std::vector<Engine::Ref<DatabaseReward>>& records) const {
    if (!m_GameRewardParsing) return {};
    return m_GameRewardParsing->ConvertToGameRewards(&records, &GameRewardParsing::SortFirstPlayerXp, false);
}

// The rewards must be worked out before m_FirstUnpaidLevel is reset, or the levels below the
// current one would drop out of the sum.
void PlayerDetailData::ClaimLocallyLevelUpRewards() {
    if (m_ClaimedRewardsForLevel >= levelNumber()) return;
    for (const Engine::Ref<GameReward>& reward : ToGameRewards(rewardsMissingOnDevice())) reward->ClaimRewardLocally();
    m_ClaimedRewardsForLevel = levelNumber();
    m_FirstUnpaidLevel = 0;
}

// The record is written before the events, so listeners already read the new level and experience.
// LevelUp comes before ExperienceChanged.
void PlayerDetailData::AddXp(int64_t xpAmount) {
    int32_t endLevel = 0;
    int64_t endXp = 0;
    SimulateAddingXP(xpAmount, endLevel, endXp);
    const int32_t oldIndex = raw().levelIndex;
    rawData().levelIndex = endLevel - 1;
    rawData().levelXp = endXp;
    if (raw().levelIndex > oldIndex) RaiseLevel(oldIndex, endLevel);
    ExperienceChanged.Raise();
}

// Changes nothing in the record. At level 2 with 80 experience and needs of 100, 150 and 200,
// adding 200 gives 280, then 180 at level 3, then 30 at level 4. Reaching a need exactly moves up
// with 0 left.
void PlayerDetailData::SimulateAddingXP(int64_t xpAmount, int32_t& endLevel, int64_t& endXp) const {
    int64_t xp = raw().levelXp + xpAmount;
    int32_t level = levelNumber();
    int64_t need = maxExperience();
    // At the top the need is -1: experience keeps growing inside the last level.
    while (xp >= need) {
        // Must come before the subtraction: with a need of -1 the loop would go on adding
        // experience and levels without end.
        if (level >= maxLevel()) break;
        ++level;
        xp -= need;
        need = GetMaxXPForLevel(level);
    }
    endLevel = level;
    endXp = xp;
}

void PlayerDetailData::RaiseLevel(int32_t oldIndex, int32_t endLevel) {
    // Several levels may pass before the celebration claims them, and the server paid every one.
    if (!hasUncelebratedLevelUp()) m_FirstUnpaidLevel = oldIndex + 2;
    m_RaisedLevel = endLevel;
    LevelUp.Raise(endLevel);
}

int32_t PlayerDetailData::minimumCharacters() const { return NameRule(0, 3); }

int32_t PlayerDetailData::maximumCharacters() const { return NameRule(1, 16); }

int32_t PlayerDetailData::nameChangePrice() const { return raw().changeNameCount < 1 ? 0 : NameRule(2, 0); }

const std::regex& PlayerDetailData::SPACES_RESTRICTION() {
    // Compiled once, on first use. Mixed pairs match too: "a_ b" is caught, "a b_c" is not.
    static const std::regex pattern("[\\s_][\\s_]");
    return pattern;
}

const std::regex& PlayerDetailData::SPACES_PRESENT_IN_TAG() {
    static const std::regex pattern("[ ]");
    return pattern;
}

// Empty text gives false; its length is a matter for minimumCharacters.
bool PlayerDetailData::AreThereNotAllowedCharacters(std::string_view text) const {
    // Malformed text decodes to the replacement character, which is never allowed.
    for (char32_t codePoint : Engine::Unicode::Decode(text))
        if (codePoint == Engine::Unicode::Replacement || !m_AllowedNameCharacters.contains(codePoint)) return true;
    return false;
}

// Adds to the set without clearing it, so repeated calls accumulate. Blanks and separators in the
// text become allowed characters as well.
void PlayerDetailData::SetAllowedCharacters(std::string_view text) {
    for (char32_t codePoint : Engine::Unicode::Decode(text))
        if (codePoint != '\n' && codePoint != '\r') m_AllowedNameCharacters.insert(codePoint);
}

// Adding 0 experience carries any surplus in the loaded record into further levels. The old index
// is taken from that record, so LevelUp is raised only for levels gained by this carry, not for a
// higher level the server sent.
void PlayerDetailData::OnLoaded() {
    FindConfigs();
    const int32_t oldIndex = raw().levelIndex;
    int32_t endLevel = 0;
    int64_t endXp = 0;
    SimulateAddingXP(0, endLevel, endXp);
    rawData().levelIndex = endLevel - 1;
    rawData().levelXp = endXp;
    if (raw().levelIndex > oldIndex) RaiseLevel(oldIndex, endLevel);
    NewDataLoaded.Raise();
}

void PlayerDetailData::FindConfigs() {
    if (!m_ConfigurationsModule) return;
    m_LevelConfig = m_ConfigurationsModule->GetConfig<PlayerLevelConfig>("PlayerLevelConfig");
    m_NameConfig = m_ConfigurationsModule->GetConfig<NameConfig>("NameConfig");
}

void PlayerDetailData::LoadAllowedCharacters() {
    Tarnwick::Core::TextAsset::RegisterLoaders();
    if (auto text = Engine::Assets::Load<Tarnwick::Core::TextAsset>(kAllowedCharactersKey))
        SetAllowedCharacters(text->text());
}

// With 10 rows, level 12 logs an error and gives index 9, and level 0 gives index 0. The inner max
// keeps the upper bound from falling below 0, which std::clamp requires.
int32_t PlayerDetailData::GetIndexIntoConfigs(int32_t forLevel) const {
    const int32_t rows = m_LevelConfig ? static_cast<int32_t>(m_LevelConfig->rows.size()) : 0;
    const int32_t index = forLevel - 1;
    if (forLevel < 1) Engine::Log::Error("PlayerDetailData Small index {} into configs", index);
    if (forLevel > rows) Engine::Log::Error("PlayerDetailData Large index {} into configs (over {})", index, rows - 1);
    return std::clamp(index, 0, std::max(rows - 1, 0));
}

// The table owns the row. Use the pointer at once, as FindConfigs may replace the table on the
// next load.
const PlayerLevelConfigRow* PlayerDetailData::RowForLevel(int32_t forLevel) const {
    if (!m_LevelConfig || m_LevelConfig->rows.empty()) return nullptr;
    return m_LevelConfig->rows[static_cast<size_t>(GetIndexIntoConfigs(forLevel))].get();
}

// The index is cast to a NameConfig id: 0 for the minimum length, 1 for the maximum, 2 for the
// price.
int32_t PlayerDetailData::NameRule(int index, int32_t fallback) const {
    if (!m_NameConfig) return fallback;
    const auto row = m_NameConfig->GetRow(static_cast<NameConfig::Ids>(index));
    return row ? static_cast<int32_t>(row->value()) : fallback;
}

}  // namespace Kelvo
