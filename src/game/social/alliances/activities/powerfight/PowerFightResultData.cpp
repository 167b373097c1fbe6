/*
 * Turns the raw result of a finished power fight into the objects its dialog draws. The
 * constructor does all the work at once from the raw record and the context; after it there are
 * only reads. Missing members or ranks are logged and do not stop it: the member list stays empty,
 * while the ranks are replaced by a single fallback. GetRank then searches those ranks for a
 * place.
 */
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/records/alliances/AlliancePowerFightResultDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AlliancePlayer.h"

namespace Kelvo::Alliances {

namespace {

/// Stands in for a result the server sent without ranks, so that the dialog still has a rank to draw.
std::vector<Engine::Ref<RankRaw>> FallbackRanks() {
    auto rank = Engine::New<RankRaw>();
    rank->below = 100;
    auto reward = Engine::New<DatabaseReward>();
    reward->type = RewardType::Soft;
    reward->amount = 123456;
    rank->rewards.push_back(reward);
    return {rank};
}

}  // namespace

PowerFightResultData::PowerFightResultData(const AlliancePowerFightResultDataRaw& raw, const Context& context)
    : m_AlliancesCount(raw.alliancesCount),
      m_YourAlliancePosition(raw.yourAlliancePosition),
      m_EnoughContribution(raw.enoughContribution) {
    // Without parsing the rewards stay empty, and the ranks built below come without rewards too.
    if (context.parsing) m_Rewards = context.parsing->ConvertToGameRewards(&raw.rewards, nullptr, false);
    const std::string own = context.alliance ? context.alliance->id() : std::string();
    // Null entries are dropped, so the list can be shorter than the raw one. The player's own
    // entry is told by comparing its id with the context's.
    for (const auto& member : raw.members)
        if (member)
            m_Members.push_back(Engine::New<AlliancePlayer>(member, context.alliance, context.heroes,
                                                            member->playerId == context.playerId, context.now, 0));
    if (m_Members.empty()) Engine::Log::Error("PowerFight Result missing members data!!!!");
    // Highest points first. The sort is not stable, so members with equal points can come in any
    // order; the comparison must stay strict, as std::sort requires.
    std::sort(m_Members.begin(), m_Members.end(),
              [](const auto& a, const auto& b) { return a->rawPowerFightPoints() > b->rawPowerFightPoints(); });
    for (const auto& row : raw.alliances)
        if (row) m_Alliances.push_back(Engine::New<PowerFightLeaderBoardAlliance>(*row, own));
    if (raw.yourAlliance) m_YourAlliance = Engine::New<PowerFightLeaderBoardAlliance>(*raw.yourAlliance, own);
    if (raw.rankDefinitions.empty()) {
        Engine::Log::Error("PowerFight Result missing rank data!!!!");
        // Takes at most one look, for the one fallback rank. Without looks the range is begin to
        // begin, which avoids stepping past the end of an empty vector.
        const PowerFightRank::Looks first(context.looks.begin(),
                                          context.looks.begin() + (context.looks.empty() ? 0 : 1));
        m_Ranks = PowerFightRank::Build(FallbackRanks(), context.parsing, first);
    } else {
        m_Ranks = PowerFightRank::Build(raw.rankDefinitions, context.parsing, context.looks);
    }
}

// Ranks are tried in the order they were built, so where two would take the same place the earlier
// one wins.
Engine::Ref<PowerFightRank> PowerFightResultData::GetRank(int32_t position, int64_t countOfAlliances) const {
    for (const auto& rank : m_Ranks)
        if (rank->IsInRank(position, countOfAlliances)) return rank;
    return {};
}

}  // namespace Kelvo::Alliances
