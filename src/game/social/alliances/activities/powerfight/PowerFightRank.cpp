/*
 * Builds the ranks of a power-fight group from raw rank rows and lets them answer for places and
 * names. Build goes through the rows once and passes each new rank the definition of the one built
 * before it, so the order of the rows decides the result. Place and name questions both go to the
 * definition; without one a rank takes no place and has an empty name.
 */
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"

#include <algorithm>

#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"

namespace Kelvo::Alliances {

PowerFightRank::PowerFightRank(int32_t rankIndex, Engine::Ref<RankRaw> raw, const GameRewardParsing* parsing,
                               const Looks& looks, const RankDefinition* previous)
    : m_RankIndex(rankIndex), m_Raw(std::move(raw)) {
    // Indexes past the looks are held at the last one: with 3 looks, index 5 takes look 2. The
    // empty check has to come first, as size() - 1 would wrap around on an empty list.
    if (!looks.empty()) m_VisualDefinition = looks[std::min(static_cast<size_t>(rankIndex), looks.size() - 1)];
    // Reads m_Raw because raw was moved from in the initializer list.
    m_Definition = RankDefinition::GetDefinition(*m_Raw, previous);
    if (parsing) m_Rewards = parsing->ConvertToGameRewards(&m_Raw->rewards, nullptr, false);
}

std::vector<Engine::Ref<PowerFightRank>> PowerFightRank::Build(const std::vector<Engine::Ref<RankRaw>>& rows,
                                                               const GameRewardParsing* parsing, const Looks& looks) {
    std::vector<Engine::Ref<PowerFightRank>> ranks;
    for (const auto& row : rows) {
        // A null row uses up no index: for row, null, row the ranks get indexes 0 and 1, and the
        // second follows the definition of the first.
        if (!row) continue;
        const RankDefinition* previous = ranks.empty() ? nullptr : ranks.back()->definition().get();
        ranks.push_back(Engine::New<PowerFightRank>(static_cast<int32_t>(ranks.size()), row, parsing, looks, previous));
    }
    return ranks;
}

// The count goes first in IsCorrectRank, the reverse of the order here; both are integers, so a
// swap would still compile.
bool PowerFightRank::IsInRank(int32_t position, int64_t count) const {
    return m_Definition && m_Definition->IsCorrectRank(count, position);
}

std::string PowerFightRank::GetRankName(const Tarnwick::Core::ITimeLocalization& localization) const {
    return m_Definition ? m_Definition->GetRankName(localization) : std::string();
}

}  // namespace Kelvo::Alliances
