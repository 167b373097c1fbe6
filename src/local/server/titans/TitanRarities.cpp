/*
 * Holds the fixed rules of the rarities and rotates titans and elements over the spawns. Both
 * picks depend only on rarity and spawn number, so the same pair gives the same answer again. Only
 * the level count reads the database, from the titan maps' sheets.
 */
#include "local/server/titans/TitanRarities.h"

#include <algorithm>

#include "local/server/config/ServerTables.h"

namespace Kelvo::Local {

namespace {

// The rows of kRules fill these fields by position, so moving a field means moving its value in
// every row.
struct Rule {
    int32_t minAllianceLevel, requiredIntel, submitIntel, liveMinutes, maxHearts, cooldownMinutes;
    const char* rewardsId;
    int32_t minRewardPercent, heartCap;
};

// A day to fight each titan; the harder ones need a grown alliance, more intel and more hearts broken.
constexpr std::array<Rule, TitanRarities::kCount> kRules{{
    {1, 100, 10, 1440, 20, 60, "id1", 10, 5},
    {3, 300, 20, 1440, 30, 120, "id2", 10, 6},
    {5, 600, 30, 1440, 40, 180, "id3", 10, 8},
    {8, 1000, 50, 1440, 50, 240, "id4", 10, 10},
}};

constexpr std::array<const char*, 5> kTitans{"titan1", "titan2", "titan3", "titan4", "titan5"};
constexpr std::array<const char*, TitanRarities::kCount> kRarityNames{"Normal", "Tough", "Brutal", "Nightmare"};
// The titan maps' sheets, one of each rarity: "<map>_<rarity>".
constexpr std::array<const char*, 5> kMaps{"TitanRocket", "TitanArenaLike", "TitanMonstrosity", "TitanInfestedDrone",
                                           "TitanIronSkin"};
constexpr std::array<const char*, 5> kElements{"Nuclear", "Electric", "Toxic", "Kinetic", "Magnetic"};

// Gives an index below count: spawn 7 of rarity 2 gives 9 % 5 = 4. Adding count before the second
// remainder keeps a negative step in range, so -2 becomes 3.
size_t Turn(int rarity, int64_t spawn, size_t count) {
    const int64_t step = spawn + rarity;
    return static_cast<size_t>(((step % static_cast<int64_t>(count)) + static_cast<int64_t>(count)) %
                               static_cast<int64_t>(count));
}

}  // namespace

// A rarity outside 0 to 3 throws std::out_of_range, a negative one too, since the cast makes it
// huge.
Engine::Ref<Alliances::TitanRarityDefinition> TitanRarities::Definition(int rarity) {
    const Rule& rule = kRules.at(static_cast<size_t>(rarity));
    auto definition = Engine::New<Alliances::TitanRarityDefinition>();
    definition->minAllianceLevel = rule.minAllianceLevel;
    definition->requiredIntel = rule.requiredIntel;
    definition->submitIntel = rule.submitIntel;
    definition->liveTime = rule.liveMinutes;
    definition->maxHearts = rule.maxHearts;
    definition->respawnCoolDown = rule.cooldownMinutes;
    definition->rewardsId = rule.rewardsId;
    definition->minRewardsPercent = rule.minRewardPercent;
    definition->maxHeartsCap = rule.heartCap;
    return definition;
}

std::string TitanRarities::TitanId(int rarity, int64_t spawn) { return kTitans[Turn(rarity, spawn, kTitans.size())]; }

// kElements is as long as kTitans, so both picks share one index and titan1 always comes with
// Nuclear.
std::string TitanRarities::Element(int rarity, int64_t spawn) {
    return kElements[Turn(rarity, spawn, kElements.size())];
}

// The longest sheet decides: 6 and 8 rows give 8. Missing sheets are skipped, while one found
// without rows gives 0, not none.
std::optional<int32_t> TitanRarities::FightLevels(GameDatabase& database, int rarity) {
    if (rarity < 0 || rarity >= kCount) return std::nullopt;
    ServerTables tables(database);
    std::optional<int32_t> levels;
    for (const char* map : kMaps)
        if (const auto rows = tables.RowsOf(std::string(map) + "_" + kRarityNames[static_cast<size_t>(rarity)]))
            levels = std::max(levels.value_or(0), static_cast<int32_t>(rows->size()));
    return levels;
}

}  // namespace Kelvo::Local
