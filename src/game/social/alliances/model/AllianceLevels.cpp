/*
 * Turns the alliance levels table into a list of level objects and looks levels up by experience
 * or position. Titan unlocks and levels may arrive in either order: the unlocks are kept in their
 * own map, and both building the levels and marking the unlocks end by writing the map onto the
 * current list.
 */
#include "game/social/alliances/model/AllianceLevels.h"

#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/alliance/AllianceLevelRewards.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceLevel);
KELVO_REGISTER(AllianceLevels);

void AllianceLevels::Build(const AllianceLevelsConfig& table) {
    m_Levels.clear();
    int64_t sum = 0;
    for (const auto& row : table.rows) {
        // Table rows hold the cost of each step. With costs 0, 100 and 200 the levels start at 0,
        // 100 and 300.
        sum += row->levelXP();
        auto level = Engine::New<AllianceLevel>(row->Level(), row->members(), row->storeCount(), row->levelXP(), sum);
        level->rewards = AllianceLevelRewards::Of(*row);
        m_Levels.push_back(std::move(level));
    }
    ApplyTitanUnlocks();
}

void AllianceLevels::MarkTitanUnlocks(const TitansDataRaw& titans) {
    m_TitanUnlocks.clear();
    // The titans go by rarity, the easiest first: a level opening two names the easier.
    for (const auto& [rarity, titan] : titans.titans)
        if (titan && titan->definition) m_TitanUnlocks.try_emplace(titan->definition->minAllianceLevel, rarity);
    ApplyTitanUnlocks();
}

void AllianceLevels::ApplyTitanUnlocks() {
    for (const auto& level : m_Levels) {
        const auto found = m_TitanUnlocks.find(level->number);
        // Writing -1 where nothing opens also wipes the mark of an earlier titan set.
        level->titanRarityAsInteger = found == m_TitanUnlocks.end() ? -1 : found->second;
    }
}

Engine::Ref<AllianceLevel> AllianceLevels::GetActualLevel(int64_t experience) const {
    if (m_Levels.empty()) return {};
    // Stopping one short keeps i + 1 in range. With starts 0, 100 and 300, experience 150 gives
    // the second level and 300 falls through to the last.
    for (size_t i = 0; i + 1 < m_Levels.size(); ++i)
        if (m_Levels[i]->minimalLevelExperience <= experience && experience < m_Levels[i + 1]->minimalLevelExperience)
            return m_Levels[i];
    return m_Levels.back();
}

Engine::Ref<AllianceLevel> AllianceLevels::GetLevel(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_Levels.size())) return {};
    return m_Levels[static_cast<size_t>(index)];
}

}  // namespace Kelvo::Alliances
