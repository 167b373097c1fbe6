#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {
class DatabaseReward;
}  // namespace Kelvo

namespace Kelvo::Alliances {

/// One level of the alliance levels table with the total experience at which it starts.
class AllianceLevel : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceLevel>& type) { type.Name("Kelvo::Alliances::AllianceLevel"); }

    AllianceLevel() = default;
    AllianceLevel(int32_t number, int32_t maxMembers, int32_t storeCount, int32_t configExperience,
                  int64_t minimalLevelExperience)
        : number(number),
          maxMembers(maxMembers),
          storeCount(storeCount),
          configExperience(configExperience),
          minimalLevelExperience(minimalLevelExperience) {}

    int32_t number = 0;
    int32_t maxMembers = 0;
    /// Alliance store slots at this level.
    int32_t storeCount = 0;
    /// The row's own experience.
    int32_t configExperience = 0;
    /// The sum of the experience of this row and of every row before it.
    int64_t minimalLevelExperience = 0;
    /// What each member who was there when the alliance reached it claims once.
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    /// The rarity of the first titan that opens at this level; -1 where none does.
    int32_t titanRarityAsInteger = -1;
};

}  // namespace Kelvo::Alliances
