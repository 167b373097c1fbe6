/*
 * Turns a bracket's raw ranks into a chain of rank objects and answers which of them holds a
 * place. OfBracket builds the chain front to back, since each definition is derived with the one
 * before it at hand; the searches then walk it and take the first match. The player's own place is
 * read through the shared board callbacks at each call, so isCurrent can change without the ranks
 * being rebuilt.
 */
#include "game/modes/arena/ArenaRank.h"

#include <algorithm>
#include <utility>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/ArenaRankVisualDefinition.h"

namespace Kelvo {

// Members initialise in declaration order, so m_Data must stay declared ahead of m_Definition,
// which reads through it because the parameter has been moved from by then. The raw rank must not
// be null.
ArenaRank::ArenaRank(Context context, int32_t rankIndex, Engine::Ref<RankRaw> data,
                     Engine::Ref<ArenaRankVisualDefinition> visualDefinition, const RankDefinition* previous)
    : m_Context(std::move(context)),
      m_RankIndex(rankIndex),
      m_Data(std::move(data)),
      m_Definition(RankDefinition::GetDefinition(*m_Data, previous)),
      m_VisualDefinition(std::move(visualDefinition)) {
    if (m_Context.rewardParsing)
        m_Rewards = m_Context.rewardParsing->ConvertToGameRewards(&m_Data->rewards, nullptr, false);
}

ArenaRank::Ranks ArenaRank::OfBracket(const Context& context, const ArenaBracketDataRaw* bracket) {
    Ranks ranks;
    if (!bracket) return ranks;
    for (const auto& raw : bracket->ranks) {
        // Null entries leave no gap: raw ranks A, null, B get the indices 0 and 1, and B follows
        // from A.
        if (!raw) continue;
        const auto index = static_cast<int32_t>(ranks.size());
        const RankDefinition* previous = ranks.empty() ? nullptr : ranks.back()->definition().get();
        ranks.push_back(
            Engine::New<ArenaRank>(context, index, raw, ArenaRankVisualDefinition::ForBand(ranks.size()), previous));
    }
    return ranks;
}

Engine::Ref<ArenaRank> ArenaRank::FirstHolding(const Ranks& ranks, int64_t count, int32_t position) {
    const auto held = std::find_if(ranks.begin(), ranks.end(),
                                   [&](const auto& rank) { return rank && rank->IsInRank(position, count); });
    return held == ranks.end() ? nullptr : *held;
}

Engine::Ref<ArenaRank> ArenaRank::FirstCurrent(const Ranks& ranks) {
    const auto held =
        std::find_if(ranks.begin(), ranks.end(), [](const auto& rank) { return rank && rank->isCurrent(); });
    return held == ranks.end() ? nullptr : *held;
}

bool ArenaRank::isCurrent() const {
    const auto& boards = m_Context.boards;
    if (!boards || !boards->ownBracket || !boards->count || !boards->position) return false;
    const int32_t bracket = boards->ownBracket();
    return IsInRank(boards->position(bracket), boards->count(bracket));
}

bool ArenaRank::IsInRank(int32_t position, int64_t count) const {
    return m_Definition && m_Definition->IsCorrectRank(count, position);
}

std::string ArenaRank::GetRankName() const {
    return m_Definition && m_Context.localization ? m_Definition->GetRankName(*m_Context.localization) : std::string();
}

}  // namespace Kelvo
