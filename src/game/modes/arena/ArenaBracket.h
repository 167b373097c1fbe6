#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/data/competition/ArenaCheckpointRewards.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/arena/ArenaRank.h"

namespace Kelvo {

/// One level bracket of an arena: the waves its players fight, what its checkpoints and ranks pay, and the heroes
/// it asks for. Its ranks read their places from the bracket's own board.
class ArenaBracket : public Engine::Object {
public:
    using List = std::vector<Engine::Ref<ArenaBracket>>;

    ArenaBracket(const ArenaRank::Context& context, int32_t index, Engine::Ref<ArenaBracketDataRaw> definition);
    /// One bracket for each raw bracket, in order.
    static List Of(const ArenaRank::Context& context, const std::vector<Engine::Ref<ArenaBracketDataRaw>>& raws);

    const Engine::Ref<ArenaBracketDataRaw>& definition() const { return m_Definition; }
    /// The start of the arena (wave 0, paying nothing), then a checkpoint every five waves.
    const std::vector<ArenaCheckpointRewards>& checkPointRewards() const { return m_CheckPointRewards; }
    const ArenaRank::Ranks& ranks() const { return m_Ranks; }
    ElementType element() const { return m_Element; }
    WeaponType weaponType() const { return m_WeaponType; }
    Faction faction() const { return m_Faction; }
    const std::string& levelName() const { return m_Definition->levelName; }
    int32_t levelMissionNumber() const { return m_Definition->levelNumber; }
    int32_t maxWaveCount() const { return m_Definition->wavesCount; }
    /// The rank a row at `position` of this bracket's board holds; none for a place no rank holds.
    Engine::Ref<ArenaRank> RankAt(int32_t position) const;

private:
    ArenaRank::Context m_Context;
    int32_t m_Index = 0;
    Engine::Ref<ArenaBracketDataRaw> m_Definition;
    std::vector<ArenaCheckpointRewards> m_CheckPointRewards;
    ArenaRank::Ranks m_Ranks;
    ElementType m_Element = ElementType::None;
    WeaponType m_WeaponType = WeaponType::None;
    Faction m_Faction = Faction::None;
};

namespace HolidayArena {
using HolidayArenaBracket = ArenaBracket;
}

}  // namespace Kelvo
