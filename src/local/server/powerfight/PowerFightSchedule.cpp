/*
 * Works out the weekly fights by arithmetic: which fight a time falls in, when it starts, which
 * day it is on, and which group an alliance's power belongs to. Nothing is stored, so a fight's
 * number alone is enough to describe it. Definition puts the theme, the end, the thresholds and
 * each group's ranks together; of these, only the rewards are read from a table.
 */
#include "local/server/powerfight/PowerFightSchedule.h"

#include <algorithm>
#include <array>

#include "engine/data/JsonSerializer.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

// The first Monday of 1970.
constexpr int64_t kFirstMonday = 4 * PowerFightSchedule::kDay;
// The first fight of a run of the driver, in March 2027, is the kinetic heroes'.
constexpr std::array<const char*, 10> kThemes{"Toxic",  "Agents",  "Kinetic", "Dragons",  "Magnetic",
                                              "Elites", "Nuclear", "Mercs",   "Electric", "Resistance"};
// A theme not listed here is taken for a faction, so the spelling has to match the one in kThemes.
constexpr std::array<const char*, 5> kElements{"Kinetic", "Toxic", "Magnetic", "Nuclear", "Electric"};

/// A rank's place on the board: the best places one by one, then shares of the board.
struct RankShape {
    int32_t top = 0;
    int32_t better = 0;
    int32_t below = 0;
};
// Each entry sets one of the three fields. Its place in the array picks the reward column, the
// first reading "rank1", so reordering entries moves their rewards.
constexpr std::array<RankShape, 9> kRanks{
    {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}, {10, 0, 0}, {0, 70, 0}, {0, 50, 0}, {0, 25, 0}, {0, 0, 25}}};

bool IsElement(const char* theme) {
    return std::any_of(kElements.begin(), kElements.end(),
                       [&](const char* element) { return std::string_view(element) == theme; });
}

}  // namespace

int64_t PowerFightSchedule::FightAt(int64_t now) {
    const int64_t since = now - kFirstMonday;
    // Integer division rounds toward zero, so times before the first Monday are shifted to round
    // down: one second before it gives -604800 / 604800, fight -1 and not 0.
    return since >= 0 ? since / kLength : (since - kLength + 1) / kLength;
}

int64_t PowerFightSchedule::StartOf(int64_t fight) { return kFirstMonday + fight * kLength; }

int32_t PowerFightSchedule::DayOf(int64_t fight, int64_t time) {
    const int64_t since = std::max<int64_t>(0, time - StartOf(fight));
    // Two and a half days in gives 2 + 1, day 3. The cap of 7 before the addition holds any time
    // after the end at 8, and a time before the start counts as day 1.
    return static_cast<int32_t>(std::min<int64_t>(since / kDay, kDays) + 1);
}

const std::vector<int32_t>& PowerFightSchedule::Thresholds() {
    static const std::vector<int32_t> thresholds{20000, 100000};
    return thresholds;
}

int32_t PowerFightSchedule::GroupOf(int64_t alliancePower) {
    const auto& thresholds = Thresholds();
    // Counts the thresholds that the power has reached, which needs them ascending: 19999 gives
    // group 0, 20000 gives 1 and 100000 gives 2.
    return static_cast<int32_t>(std::upper_bound(thresholds.begin(), thresholds.end(), alliancePower) -
                                thresholds.begin());
}

std::vector<Engine::Ref<RankRaw>> PowerFightSchedule::Ranks(EndpointCall& call, int32_t group) {
    std::vector<Engine::Ref<RankRaw>> ranks;
    // Groups count from 0 but the table's rows from 1, so group 0 reads "group1".
    const std::string row = "group" + std::to_string(group + 1);
    for (size_t i = 0; i < kRanks.size(); ++i) {
        auto rank = Engine::New<RankRaw>();
        rank->top = kRanks[i].top;
        rank->better = kRanks[i].better;
        rank->below = kRanks[i].below;
        const std::string rewards = PlayerRecords::Cell(call, "PowerFightRewards", row, "rank" + std::to_string(i + 1));
        // A rank with an empty cell is still added, which keeps the later ranks in their places.
        if (!rewards.empty())
            rank->rewards = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(rewards);
        ranks.push_back(std::move(rank));
    }
    return ranks;
}

Engine::Ref<Alliances::AlliancePowerFightDefinitionDataRaw> PowerFightSchedule::Definition(EndpointCall& call,
                                                                                           int64_t fight) {
    auto definition = Engine::New<Alliances::AlliancePowerFightDefinitionDataRaw>();
    // The second step keeps the index in range for negative fights: -3 becomes 7. Fight 12 gives
    // 2, "Kinetic". The 10 has to equal the size of kThemes.
    const auto turn = static_cast<size_t>(((fight % 10) + 10) % 10);
    const char* theme = kThemes[turn];
    (IsElement(theme) ? definition->elementId : definition->factionId) = theme;
    definition->endTimestamp = EndOf(fight);
    definition->groupSettings = Thresholds();
    // The keys are the same numbers from 0 that GroupOf returns.
    for (int32_t group = 0; group < groupCount(); ++group) definition->rankDefinitions[group] = Ranks(call, group);
    return definition;
}

}  // namespace Kelvo::Local
