/*
 * Rewrites spawn groups so that kinds still needing an introduction give way to their substitutes.
 * Construct supplies the catalogue and InitAsync the table, and both come before any replacement.
 * A group is handled row by row, and each swapped row follows the chain of substitutes, its amount
 * multiplied at every link.
 */
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/model/tables/arena/ArenaSubstitutes.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ZombiesSubstitutionManager);

void ZombiesSubstitutionManager::Construct(Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                           Ref<ZombieTypesConfiguration> zombieTypes) {
    m_ConfigurationsModule = std::move(configurations);
    m_Substitutes.SetKinds(std::move(zombieTypes));
}

// Not a coroutine itself: a missing table throws straight out of the call, before the base class's
// task is created.
Engine::Task<> ZombiesSubstitutionManager::InitAsync() {
    m_Substitutes.SetTable(m_ConfigurationsModule->GetConfig<ArenaSubstitutes>("ArenaSubstitutes"));
    if (!m_Substitutes.hasTable()) throw std::runtime_error("ZombiesSubstitutionManager: no ArenaSubstitutes table");
    return GameManager::InitAsync();
}

GroupStats ZombiesSubstitutionManager::GetReplacement(const GroupStats& group) const {
    int32_t count = 1;
    auto kind = m_Substitutes.SubstituteOf(group.zombieType ? group.zombieType->name() : std::string_view(), count);
    // A row of 3 enemies whose substitute count is 2 becomes a row of 6.
    return GroupStats{kind, group.spawnAmount * count};
}

// Replaces the row once without asking whether its own kind needs an introduction; the caller has
// tested that. Counts multiply along the chain: 1 of A with count 2 gives 2 of B, and B with count
// 3 gives 6 of C.
GroupStats ZombiesSubstitutionManager::GetIntroducedReplacement(const EnemyInGameIntroductionManager& introductions,
                                                                const GroupStats& group) const {
    GroupStats replacement = GetReplacement(group);
    // The chain ends at the default kind, which the player meets first: rows forming a cycle of kinds not met yet
    // cannot hold the loop.
    std::vector<const ZombieType*> seen;
    while (replacement.zombieType && introductions.RequiresIntroduction(replacement.zombieType->name())) {
        if (replacement.zombieType->name() == DefaultSubstituteZombie) break;
        // With A and B naming each other, a row of A goes to B, A, then B again, which is found
        // here and becomes the default kind. The amount multiplied up to that point is kept.
        if (std::find(seen.begin(), seen.end(), replacement.zombieType.get()) != seen.end()) {
            replacement.zombieType = GetZombieType(DefaultSubstituteZombie);
            break;
        }
        seen.push_back(replacement.zombieType.get());
        replacement = GetReplacement(replacement);
    }
    return replacement;
}

Ref<SpawnGroup> ZombiesSubstitutionManager::GetIntroducedGroup(const EnemyInGameIntroductionManager& introductions,
                                                               const SpawnGroup& group) const {
    auto copy = group.ShallowCopy();
    copy->groups.clear();
    for (const GroupStats& row : group.groups) {
        // Rows without a kind, or whose kind needs no introduction, are copied as they are. Order
        // and number of rows stay the same, so two rows may end up with the same substitute
        // without being merged.
        const bool swap = row.zombieType && introductions.RequiresIntroduction(row.zombieType->name());
        copy->groups.push_back(swap ? GetIntroducedReplacement(introductions, row) : row);
    }
    return copy;
}

}  // namespace Kelvo
