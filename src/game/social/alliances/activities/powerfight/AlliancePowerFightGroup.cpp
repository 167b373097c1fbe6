/*
 * Turns a position on a group's board into a rank and finds the next better rank to aim for. Both
 * rely on the ranks being sorted best first, because the front one serves as the top rank and the
 * back one as the last.
 */
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"

#include "engine/core/Log.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"

namespace Kelvo::Alliances {

AlliancePowerFightGroup::AlliancePowerFightGroup(int32_t group, int32_t startPower, int32_t endPower,
                                                 std::vector<Engine::Ref<PowerFightRank>> ranks, BoardCount count)
    : m_Group(group),
      m_StartPower(startPower),
      m_EndPower(endPower),
      m_Ranks(std::move(ranks)),
      m_Count(std::move(count)) {}

std::string AlliancePowerFightGroup::groupName() const {
    using Tarnwick::Core::NumberFormatting;
    const std::string start = NumberFormatting::Format(m_StartPower);
    return m_EndPower < 0 ? start + "+" : start + " - " + NumberFormatting::Format(m_EndPower);
}

Engine::Ref<PowerFightRank> AlliancePowerFightGroup::GetRankFromPosition(int32_t position) const {
    if (m_Ranks.empty()) return {};
    if (position < 1) return m_Ranks.back();
    // Asked anew on each call, because the board may come and go; without its size no rank is
    // given for a position.
    const auto count = m_Count ? m_Count(m_Group) : std::nullopt;
    if (!count) return {};
    for (const auto& rank : m_Ranks)
        if (rank->IsInRank(position, *count)) return rank;
    Engine::Log::Error("Group {} did not find rank for position {} -> should not happen", m_Group, position);
    return {};
}

Engine::Ref<PowerFightRank> AlliancePowerFightGroup::GetNextRankOrCurrentRank(const PowerFightRank& fromRank) const {
    Engine::Ref<PowerFightRank> next;
    // A lower index is better, so the highest index below the given one is the next step: from 4,
    // among 1, 2 and 3, it picks 3.
    for (const auto& rank : m_Ranks)
        if (rank->rankIndex() < fromRank.rankIndex() && (!next || rank->rankIndex() > next->rankIndex())) next = rank;
    return next ? next : topRank();
}

}  // namespace Kelvo::Alliances
