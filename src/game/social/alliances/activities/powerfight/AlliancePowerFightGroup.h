#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo::Alliances {

class PowerFightRank;

/// One power group of the power fight: the alliances of a range of power, ranked among themselves.
class AlliancePowerFightGroup : public Engine::Object {
public:
    /// The board's alliance count of a group, or none while the group's board is not at hand.
    using BoardCount = std::function<std::optional<int64_t>(int32_t group)>;

    AlliancePowerFightGroup(int32_t group, int32_t startPower, int32_t endPower,
                            std::vector<Engine::Ref<PowerFightRank>> ranks, BoardCount count);

    int32_t group() const { return m_Group; }
    int32_t startPower() const { return m_StartPower; }
    /// -1 for the strongest group, which has no upper bound.
    int32_t endPower() const { return m_EndPower; }
    const std::vector<Engine::Ref<PowerFightRank>>& ranks() const { return m_Ranks; }
    Engine::Ref<PowerFightRank> topRank() const { return m_Ranks.empty() ? nullptr : m_Ranks.front(); }
    std::string groupName() const;
    /// The last rank for an alliance without a place; else the rank of the place on the group's board, none
    /// while the board is not at hand.
    Engine::Ref<PowerFightRank> GetRankFromPosition(int32_t position) const;
    /// The rank one step better; the top rank for the top rank.
    Engine::Ref<PowerFightRank> GetNextRankOrCurrentRank(const PowerFightRank& fromRank) const;

private:
    int32_t m_Group = 0;
    int32_t m_StartPower = 0;
    int32_t m_EndPower = -1;
    std::vector<Engine::Ref<PowerFightRank>> m_Ranks;
    BoardCount m_Count;
};

}  // namespace Kelvo::Alliances
