/*
 * Turns the player's VIP points into a level and answers from two config tables what that level
 * grants. Loading a record fetches the tables, recomputes the level and rebuilds the bonus list;
 * adding points later walks the same level table again. Limits read a column of the current
 * level's row, while one-time features compare the level with the one their row names. Rows are
 * fetched by index, so the level table must list its levels from 0 without gaps.
 */
#include "game/model/data/core/VipData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/tables/heroes/VipOneTimeConfig.h"
#include "game/model/vip/VipGuiBonusFactory.h"

namespace Kelvo {

void VipData::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                        Engine::Ref<VipGuiBonusFactory> factory) {
    m_ConfigurationsModule = std::move(configurations);
    m_Factory = std::move(factory);
    FindConfigs();
}

// Without a level table this is 0, so a player at level 0 already counts as being at the maximum.
int VipData::maxDisplayLevel() const { return m_LevelConfig ? static_cast<int>(m_LevelConfig->rows.size()) - 1 : 0; }

int VipData::currentMaxPoints() const {
    if (isMaxLevel()) return -1;
    const VipLevelConfigRow* next = LevelRow(raw().level + 1);
    return next ? next->levelPoints() : -1;
}

int VipData::previousMaxPoints() const {
    if (raw().level <= 0) return 0;
    const VipLevelConfigRow* current = LevelRow(raw().level);
    return current ? current->levelPoints() : 0;
}

// Measures the way from the current level's threshold to the next one: with thresholds 100 and
// 300, 150 points give 50 / 200 = 0.25.
float VipData::progress() const {
    if (isMaxLevel()) return 0;
    const float below = static_cast<float>(previousMaxPoints());
    const float span = static_cast<float>(currentMaxPoints()) - below;
    // A missing next row arrives as -1 and equal thresholds give 0; both must leave before the
    // division.
    if (span <= 0) return 0;
    return std::clamp((static_cast<float>(raw().points) - below) / span, 0.0f, 1.0f);
}

void VipData::AddPoints(int points) {
    const int oldLevel = raw().level;
    rawData().points += points;
    // The level is settled before either event, so listeners already read the new one. A negative
    // amount can lower the level, and then only PointsChanged is raised.
    RecomputeLevel();
    if (raw().level > oldLevel) VipLevelUp.Raise(oldLevel, raw().level);
    PointsChanged.Raise();
}

int VipData::LevelAfterAddingPoints(int points) const { return LevelForPoints(raw().points + points); }

float VipData::autoplaySpeedMultiplier() const {
    // The higher speed is asked first; in the other order a player with both features would stop
    // at the middle one.
    if (Has(OneTimeLevel(8))) return maxAutoplaySpeedMultiplier;
    if (Has(OneTimeLevel(7))) return middleAutoplaySpeedMultiplier;
    return 1.0f;
}

int VipData::nextAutoplaySpeedLevel() const {
    const int second = OneTimeLevel(7);
    return raw().level < second ? second : OneTimeLevel(8);
}

int VipData::GetSpeedForGui(float speed) {
    if (speed <= 1.0f) return 1;
    if (speed <= middleAutoplaySpeedMultiplier) return 2;
    return 3;
}

void VipData::FillBonusList() {
    m_ListOfBonuses.clear();
    if (!m_Factory) return;
    if (m_OneTimeConfig) {
        const bool interstitials = interstitialsEnabled();
        for (const auto& row : m_OneTimeConfig->rows) {
            if (row->id() == "interstitialsDisabled" && !interstitials) continue;
            if (auto line = m_Factory->Create(row->id(), row->vipLevel(), true, 0, 0)) m_ListOfBonuses.push_back(line);
        }
    }
    for (const std::string& key : VipGuiBonusFactory::IncrementKeys()) AppendIncrementLines(key);
    SortByLevel(m_ListOfBonuses);
}

// One-time features count above fromLevel up to and including toLevel, so going 1 to 3 and then 3
// to 5 lists none twice.
std::vector<Engine::Ref<VipGuiBonus>> VipData::GetLevelBonuses(int fromLevel, int toLevel) const {
    std::vector<Engine::Ref<VipGuiBonus>> lines;
    if (!m_Factory) return lines;
    if (m_OneTimeConfig)
        for (const auto& row : m_OneTimeConfig->rows)
            if (fromLevel < row->vipLevel() && row->vipLevel() <= toLevel)
                if (auto line = m_Factory->Create(row->id(), row->vipLevel(), true, 0, 0)) lines.push_back(line);
    const VipLevelConfigRow* from = LevelRow(fromLevel);
    const VipLevelConfigRow* to = LevelRow(toLevel);
    // Only the two end rows are compared: a limit going 2, 3, 5 gives one line at toLevel with
    // value 5 and increase 3. If either level is outside the table, just the one-time lines
    // remain.
    if (from && to) {
        for (const std::string& key : VipGuiBonusFactory::IncrementKeys()) {
            const int a = Column(*from, key);
            const int b = Column(*to, key);
            if (a == b) continue;
            if (auto line = m_Factory->Create(key, toLevel, false, b, b - a)) lines.push_back(line);
        }
    }
    SortByLevel(lines);
    return lines;
}

// The first match is the nearest level only because FillBonusList sorts the list. The class must
// match exactly; a base class does not find its derived kinds.
Engine::Ref<VipGuiBonus> VipData::NextLevelIncreaseBonus(const Engine::TypeInfo& bonusClass) const {
    for (const Engine::Ref<VipGuiBonus>& line : m_ListOfBonuses)
        if (&line->GetType() == &bonusClass && line->vipLevel > raw().level) return line;
    return {};
}

int VipData::NextLevelIncrease(const Engine::TypeInfo& bonusClass) const {
    const Engine::Ref<VipGuiBonus> line = NextLevelIncreaseBonus(bonusClass);
    return line ? line->vipLevel : -1;
}

// Names must match the factory's increment keys: a key unknown here reads 0 in each row and so
// yields no increment lines.
int VipData::Column(const VipLevelConfigRow& row, const std::string& key) {
    if (key == "skillPoints") return row.skillPoints();
    if (key == "hardMissionReset") return row.hardMissionReset();
    if (key == "raidsReset") return row.raidsReset();
    if (key == "dailyMotivations") return row.dailyMotivations();
    if (key == "dailyOpsReset") return row.dailyOpsReset();
    if (key == "versusTokenPoolSize") return row.versusTokenPoolSize();
    if (key == "dailyTickets") return row.dailyTickets();
    if (key == "dailySkillPointsRefill") return row.dailySkillPointsRefill();
    if (key == "storesRestocks") return row.storesRestocks();
    if (key == "darkZoneReset") return row.darkZoneReset();
    if (key == "levelPoints") return row.levelPoints();
    if (key == "bonusRaids") return row.bonusRaids();
    if (key == "dailySpins") return row.dailySpins();
    if (key == "bonusEnergy") return row.bonusEnergy();
    Engine::Log::Info("for VipLevelConfigRow no {} field found", key);
    return 0;
}

// FindConfigs has to run first, since both later steps read its tables. A level corrected here
// raises no VipLevelUp.
void VipData::OnLoaded() {
    FindConfigs();
    RecomputeLevel();
    FillBonusList();
}

void VipData::FindConfigs() {
    if (!m_ConfigurationsModule) return;
    m_LevelConfig = m_ConfigurationsModule->GetConfig<VipLevelConfig>("VipLevelConfig");
    m_OneTimeConfig = m_ConfigurationsModule->GetConfig<VipOneTimeConfig>("VipOneTimeConfig");
}

void VipData::RecomputeLevel() {
    const int level = LevelForPoints(raw().points);
    if (level == raw().level) return;
    Engine::Log::Info("VipManager Changing vip level from {} to {} because of vip points", raw().level, level);
    rawData().level = level;
}

// The last row whose threshold is reached wins, so thresholds must rise from row to row: with 0,
// 100 and 300, 250 points give the second row's level. Without a table the stored level comes back
// and RecomputeLevel changes nothing.
int VipData::LevelForPoints(int points) const {
    if (!m_LevelConfig || m_LevelConfig->rows.empty()) return raw().level;
    // Points below the first row's threshold stay at the first row's level, never the table's top.
    int level = m_LevelConfig->rows.front()->vipLevel();
    for (const auto& row : m_LevelConfig->rows)
        if (row->levelPoints() <= points) level = row->vipLevel();
    return level;
}

int VipData::OneTimeLevel(int index) const {
    if (!m_OneTimeConfig) return 0;
    const auto row = m_OneTimeConfig->GetRow(static_cast<VipOneTimeConfig::Ids>(index));
    return row ? row->vipLevel() : 0;
}

int VipData::Limit(const std::string& key) const {
    const VipLevelConfigRow* row = LevelRow(raw().level);
    return row ? Column(*row, key) : 0;
}

const VipLevelConfigRow* VipData::LevelRow(int level) const {
    if (!m_LevelConfig || level < 0 || level >= static_cast<int>(m_LevelConfig->rows.size())) return nullptr;
    return m_LevelConfig->rows[static_cast<size_t>(level)].get();
}

// Adds a line where the column changes, not for each level: values 0, 0, 2, 2, 5 at levels 0 to 4
// give lines at level 2 (change 2, marked first) and level 4 (change 3). Level 0 only sets the
// starting value. The caller must have checked the factory.
void VipData::AppendIncrementLines(const std::string& key) {
    if (!m_LevelConfig) return;
    int previous = 0;
    bool first = true;
    for (const auto& row : m_LevelConfig->rows) {
        const int value = Column(*row, key);
        if (row->vipLevel() != 0 && value != previous) {
            if (auto line = m_Factory->Create(key, row->vipLevel(), first, value, value - previous)) {
                m_ListOfBonuses.push_back(line);
                first = false;
            }
        }
        previous = value;
    }
}

// The sort is not stable, so lines of the same level can come in any order.
void VipData::SortByLevel(std::vector<Engine::Ref<VipGuiBonus>>& lines) {
    std::ranges::sort(lines, {}, [](const Engine::Ref<VipGuiBonus>& line) { return line->vipLevel; });
}

}  // namespace Kelvo
