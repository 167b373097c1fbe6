/*
 * Rolls the rewards for a number of wins from a reward set's row, and checks a client's list of
 * rewards against the same row. Both directions read the row through RangesOf and TablesOf and add
 * amounts up under a key of kind and id, so they work from the same limits. Nothing is kept
 * between calls, and the random engine belongs to the caller.
 */
#include "local/server/missions/RewardSetRolls.h"

#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/missions/RewardSets.h"

namespace Kelvo::Local {

namespace {

using Chances = std::vector<double>;
using Key = std::pair<RewardType, std::string>;

// Entries that are not numbers are dropped and the later ones move up a place, so the position in
// the result, not in the text, decides the units. Anything but an array gives no chances.
Chances ChancesOf(const Engine::Json& array) {
    Chances chances;
    if (array.kind() != Engine::JsonKind::Array) return chances;
    for (const Engine::Json& entry : array.items())
        if (entry.IsNumber()) chances.push_back(entry.AsFloat());
    return chances;
}

// Text that does not parse is logged and then treated like empty text, so one bad table leaves the
// set's other tables in use.
Engine::Json ParseOrEmpty(const std::string& text) {
    if (text.empty()) return Engine::Json();
    try {
        return Engine::Json::Parse(text);
    } catch (const std::exception& e) {
        Engine::Log::Error("#LocalServer# a reward set's chance table does not read: {}", e.what());
        return Engine::Json();
    }
}

/// The chance tables of a set, by reward kind and id.
std::map<Key, Chances> TablesOf(const RewardSetsRow& set) {
    std::map<Key, Chances> tables;
    auto addObject = [&](RewardType type, const std::string& text) {
        const Engine::Json object = ParseOrEmpty(text);
        if (object.kind() != Engine::JsonKind::Object) return;
        for (const Engine::JsonMember& member : object.members())
            tables[{type, member.key}] = ChancesOf(member.value);
    };
    addObject(RewardType::NanoBot, set.nanobots());
    addObject(RewardType::Card, set.cardRewards());
    const Chances tickets = ChancesOf(ParseOrEmpty(set.tickets()));
    // Tickets are a bare array without ids, so their key has an empty one. Without chances no key
    // is added, and Fits then refuses tickets for the set.
    if (!tickets.empty()) tables[{RewardType::QuickWinTicket, ""}] = tickets;
    return tables;
}

// One draw is held against the running sum. With chances {0.5, 0.2}, a roll of 0.3 gives 1 unit,
// 0.6 gives 2, and 0.9 passes the whole sum of 0.7 and gives none. A win thus yields at most as
// many units as the table has entries, which is the bound Fits uses.
int32_t UnitsOf(const Chances& chances, std::mt19937_64& random) {
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    double sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (roll < sum) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

// Both ends can come up. The early return also covers a high below low, which the distribution
// does not accept.
int32_t Between(int32_t low, int32_t high, std::mt19937_64& random) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}

/// The fixed ranges of one win: soft, hard, player experience and intel.
std::map<Key, std::pair<int64_t, int64_t>> RangesOf(const RewardSetsRow& set) {
    // Experience and intel have the same value at both ends, so a roll gives exactly that and Fits
    // accepts nothing else.
    return {{{RewardType::Soft, ""}, {set.softMin(), set.softMax()}},
            {{RewardType::Hard, ""}, {set.hardMin(), set.hardMax()}},
            {{RewardType::PlayerExperience, ""}, {set.playerXp(), set.playerXp()}},
            {{RewardType::Intel, ""}, {set.intel(), set.intel()}}};
}

Engine::Ref<DatabaseReward> Reward(RewardType type, std::string param, int64_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->param = std::move(param);
    reward->amount = static_cast<int32_t>(amount);
    return reward;
}

}  // namespace

RewardSetRolls::Rewards RewardSetRolls::Roll(const RewardSetsRow& set, int32_t plays, std::mt19937_64& random) {
    // The maps are ordered, so the same row and engine state repeat the same draws, and the
    // rewards come out sorted by kind and id.
    std::map<Key, int64_t> totals;
    const auto ranges = RangesOf(set);
    const auto tables = TablesOf(set);
    for (int32_t play = 0; play < plays; ++play) {
        for (const auto& [key, range] : ranges)
            totals[key] += Between(static_cast<int32_t>(range.first), static_cast<int32_t>(range.second), random);
        for (const auto& [key, chances] : tables) totals[key] += UnitsOf(chances, random);
    }
    Rewards rewards;
    for (const auto& [key, amount] : totals)
        if (amount > 0) rewards.push_back(Reward(key.first, key.second, amount));
    return rewards;
}

bool RewardSetRolls::Fits(const RewardSetsRow& set, int32_t plays, const Rewards& rewards) {
    // Without a win only an empty list can fit.
    if (plays < 1) return rewards.empty();
    std::map<Key, int64_t> totals;
    for (const Engine::Ref<DatabaseReward>& reward : rewards) {
        // A negative amount is refused before adding up, as it could hide an excess: 15 and -5
        // would pass as 10.
        if (!reward || reward->amount < 0) return false;
        // Only cards and nanobots are told apart by id. For other kinds the param is ignored, so
        // records with different params still count towards one total.
        const bool plain = reward->type != RewardType::Card && reward->type != RewardType::NanoBot;
        totals[{reward->type, plain ? std::string() : reward->param}] += reward->amount;
    }
    const auto ranges = RangesOf(set);
    const auto tables = TablesOf(set);
    for (const auto& [key, amount] : totals) {
        if (auto range = ranges.find(key); range != ranges.end()) {
            // With a range of 10 to 20 and 3 wins, the total has to lie between 30 and 60.
            if (amount < range->second.first * plays || amount > range->second.second * plays) return false;
        } else if (auto table = tables.find(key); table != tables.end()) {
            // A table of 2 entries allows up to 6 units over 3 wins. There is no lower bound,
            // because a win may give none.
            if (amount > static_cast<int64_t>(table->second.size()) * plays) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace Kelvo::Local
