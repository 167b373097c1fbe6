#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {
class AllianceLevelsConfig;
}

namespace Kelvo::Alliances {

class TitansDataRaw;

/// The levels of every alliance, built from the levels table in its order; empty until the first player data.
class AllianceLevels : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceLevels>& type) { type.Name("Kelvo::Alliances::AllianceLevels"); }

    /// Rebuilds the list: a level starts at the running sum of `levelXP`, its own row included.
    void Build(const AllianceLevelsConfig& table);
    void Clear() { m_Levels.clear(); }
    /// Marks each level with the rarity of the first titan whose rules ask for that alliance level, from the titans
    /// an alliance's record carries; the marks hold for the levels built later too.
    void MarkTitanUnlocks(const TitansDataRaw& titans);

    const std::vector<Engine::Ref<AllianceLevel>>& levels() const { return m_Levels; }
    bool empty() const { return m_Levels.empty(); }
    /// The highest level whose start is at or below the experience; the last one beyond every start; none
    /// without levels.
    Engine::Ref<AllianceLevel> GetActualLevel(int64_t experience) const;
    /// The level at a position counted from 0; none outside the list.
    Engine::Ref<AllianceLevel> GetLevel(int32_t index) const;

private:
    void ApplyTitanUnlocks();

    std::vector<Engine::Ref<AllianceLevel>> m_Levels;
    /// Alliance level to the rarity that opens at it.
    std::map<int32_t, int32_t> m_TitanUnlocks;
};

}  // namespace Kelvo::Alliances
