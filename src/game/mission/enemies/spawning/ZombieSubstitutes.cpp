#include "game/mission/enemies/spawning/ZombieSubstitutes.h"

#include <algorithm>

#include "engine/scene/DefinitionAssets.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/model/tables/arena/ArenaSubstitutes.h"

namespace Kelvo {

using Engine::Ref;

void ZombieSubstitutes::Load(Tarnwick::Core::ConfigurationsModule& configurations) {
    m_Table = configurations.GetConfig<ArenaSubstitutes>("ArenaSubstitutes");
    m_Kinds = Engine::DefinitionAssets::Load<ZombieTypesConfiguration>(ZombieTypesConfiguration::kPath);
}

Ref<ArenaSubstitutesRow> ZombieSubstitutes::GetSubstitution(std::string_view zombieId) const {
    return m_Table ? m_Table->GetRow(zombieId) : nullptr;
}

Ref<ZombieType> ZombieSubstitutes::GetZombieType(std::string_view id) const {
    return m_Kinds ? m_Kinds->GetZombieType(id) : nullptr;
}

// The count is written before any look-up, so the caller gets a value on every path. The result is
// still null when the catalogue is absent or lacks the default kind.
Ref<ZombieType> ZombieSubstitutes::SubstituteOf(std::string_view zombieId, int32_t& count) const {
    count = DefaultSubstituteZombieCount;
    if (auto row = GetSubstitution(zombieId)) {
        count = row->substituteCount();
        if (auto kind = GetZombieType(row->substituteId())) return kind;
    }
    return GetZombieType(DefaultSubstituteZombie);
}

std::vector<Ref<ZombieType>> ZombieSubstitutes::GetPossibleSubstitutions(
    const std::vector<Ref<ZombieType>>& alienTypes) const {
    std::vector<Ref<ZombieType>> substitutes;
    for (const auto& kind : alienTypes) {
        // Required by SubstituteOf but not used here, as only the kinds matter.
        int32_t count = 1;
        auto substitute = SubstituteOf(kind ? kind->name() : std::string_view(), count);
        // A linear search keeps the order of first appearance: kinds whose substitutes are X, Y, X
        // give X, Y.
        if (substitute && std::find(substitutes.begin(), substitutes.end(), substitute) == substitutes.end())
            substitutes.push_back(substitute);
    }
    return substitutes;
}

}  // namespace Kelvo
