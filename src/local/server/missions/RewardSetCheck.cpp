/*
 * Decides whether a list of rewards could have come from a number of wins of one reward set. The
 * rewards are summed by kind, and each sum is held against the set's range for one win, multiplied
 * by the wins, with an optional allowance on top. Nothing is rolled or changed here.
 */
#include "local/server/missions/RewardSetCheck.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/RewardSets.h"

namespace Kelvo::Local {

namespace {

using Key = std::pair<RewardType, std::string>;
using Range = std::pair<int64_t, int64_t>;

/// The least and most that one win gives of each kind.
std::map<Key, Range> RangesOf(const RewardSetsRow& set) {
    std::map<Key, Range> ranges = {{{RewardType::Soft, ""}, {set.softMin(), set.softMax()}},
                                   {{RewardType::Hard, ""}, {set.hardMin(), set.hardMax()}},
                                   {{RewardType::PlayerExperience, ""}, {set.playerXp(), set.playerXp()}},
                                   {{RewardType::Intel, ""}, {set.intel(), set.intel()}}};
    // Kinds are entered as their tables are read, so a table that fails leaves itself and those
    // after it without a range, and Fits then refuses rewards of those kinds.
    try {
        // A chance table gives from none up to its length in units.
        for (const auto& [id, table] : RewardSetRolls::ParseTables(set.nanobots()))
            ranges[{RewardType::NanoBot, id}] = {0, static_cast<int64_t>(table.size())};
        for (const auto& [id, table] : RewardSetRolls::ParseTables(set.cardRewards()))
            ranges[{RewardType::Card, id}] = {0, static_cast<int64_t>(table.size())};
        ranges[{RewardType::QuickWinTicket, ""}] = {
            0, static_cast<int64_t>(RewardSetRolls::ParseTable(set.tickets()).size())};
    } catch (const std::exception& e) {
        Engine::Log::Error("#LocalServer# the chance tables of reward set {} do not read: {}", set.id(), e.what());
    }
    return ranges;
}

int64_t Extra(const RewardSetCheck::Allowance& allowance, const Key& key) {
    if (key.first == RewardType::Soft) return std::max<int64_t>(0, allowance.soft);
    if (key.first != RewardType::Card) return 0;
    const auto extra = allowance.cards.find(key.second);
    // The larger of the two card allowances counts, not their sum: 2 for every card and 5 for this
    // one give 5.
    return std::max<int64_t>({0, allowance.everyCard, extra == allowance.cards.end() ? 0 : extra->second});
}

}  // namespace

bool RewardSetCheck::Fits(const RewardSetsRow& set, int32_t plays,
                          const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    return Fits(set, plays, rewards, Allowance{});
}

bool RewardSetCheck::Fits(const RewardSetsRow& set, int32_t plays,
                          const std::vector<Engine::Ref<DatabaseReward>>& rewards, const Allowance& allowance) {
    if (plays < 1) return rewards.empty();
    std::map<Key, int64_t> totals;
    for (const Engine::Ref<DatabaseReward>& reward : rewards) {
        if (!reward || reward->amount < 0) return false;
        // Only cards and nanobots are told apart by param; for other kinds it is ignored, so split
        // entries add up to one total.
        const bool byId = reward->type == RewardType::Card || reward->type == RewardType::NanoBot;
        totals[{reward->type, byId ? reward->param : std::string()}] += reward->amount;
    }
    const auto ranges = RangesOf(set);
    // A kind without a range is refused. For 3 plays of a set giving 100 to 150 soft, with 50
    // allowed extra, totals from 300 to 500 pass: the allowance is added once, not per play.
    for (const auto& [key, amount] : totals) {
        auto range = ranges.find(key);
        if (range == ranges.end() || amount < range->second.first * plays ||
            amount > range->second.second * plays + Extra(allowance, key))
            return false;
    }
    return true;
}

}  // namespace Kelvo::Local
