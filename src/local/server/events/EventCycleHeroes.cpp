/*
 * Picks heroes for the event cycles from the HeroesConfig rows that are not unlocked from the
 * start. The choice depends only on the roster and on the cycle's faction or number, so the same
 * cycle gives the same heroes while the table stays unchanged. Fill writes the month's heroes into
 * a cycles definition, and SeasonHeroes serves the seasonal store with the number CycleNumber
 * reads from the cycle's id.
 */
#include "local/server/events/EventCycleHeroes.h"

#include <algorithm>
#include <charconv>

#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

// The pointers lead into `roster`, which must outlive the result and must not be resized
// meanwhile.
std::vector<const HeroesConfigRow*> Earned(const std::vector<HeroesConfigRow>& roster) {
    std::vector<const HeroesConfigRow*> earned;
    for (const auto& row : roster)
        if (!row.unlocked() && !row.heroId().empty()) earned.push_back(&row);
    return earned;
}

}  // namespace

std::vector<HeroesConfigRow> EventCycleHeroes::Roster(EndpointCall& call) {
    return PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig");
}

std::vector<std::string> EventCycleHeroes::MonthHeroes(const std::vector<HeroesConfigRow>& roster,
                                                       const std::string& faction) {
    auto earned = Earned(roster);
    std::erase_if(earned, [&](const HeroesConfigRow* row) { return row->factionType() != faction; });
    // The rows lie in the roster's order, so their addresses keep it among equal tiers.
    std::sort(earned.begin(), earned.end(), [](const HeroesConfigRow* a, const HeroesConfigRow* b) {
        return a->startTier() != b->startTier() ? a->startTier() > b->startTier() : a < b;
    });
    // The ids are copied out, so the result no longer depends on the roster.
    std::vector<std::string> heroes;
    for (size_t i = 0; i < earned.size() && i < kMonthHeroes; ++i) heroes.push_back(earned[i]->heroId());
    return heroes;
}

std::vector<std::string> EventCycleHeroes::SeasonHeroes(const std::vector<HeroesConfigRow>& roster,
                                                        int64_t cycleNumber) {
    const auto earned = Earned(roster);
    std::vector<std::string> heroes;
    if (earned.empty()) return heroes;
    const auto size = static_cast<int64_t>(earned.size());
    // Each cycle moves on by three places and wraps: with 10 earned heroes, cycle 4 starts at 12 %
    // 10 = 2 and takes 2, 3 and 4. Adding the size keeps a negative number in range: cycle -1
    // starts at 7.
    const int64_t first = ((cycleNumber * static_cast<int64_t>(kSeasonHeroes)) % size + size) % size;
    // Capped at the number of earned heroes, so a roster of two gives two and no hero comes up
    // twice.
    for (int64_t i = 0; i < std::min<int64_t>(size, kSeasonHeroes); ++i)
        heroes.push_back(earned[static_cast<size_t>((first + i) % size)]->heroId());
    return heroes;
}

// The whole rest of the id must be a number: "t12x" and "t" give 0, while "t-1" gives -1.
int64_t EventCycleHeroes::CycleNumber(const std::string& cycleId) {
    int64_t number = 0;
    if (cycleId.size() < 2) return 0;
    const char* end = cycleId.data() + cycleId.size();
    const auto [rest, error] = std::from_chars(cycleId.data() + 1, end, number);
    return error == std::errc() && rest == end ? number : 0;
}

// Appends to the bonuses, so it should run once on a freshly built definition; a second run would
// list each bonus twice.
void EventCycleHeroes::Fill(EndpointCall& call, EventCyclesDefinition& cycles) {
    auto& cycle = cycles.primaryCycle;
    if (!cycle) return;
    for (const auto& id : MonthHeroes(Roster(call), cycle->factionId)) {
        cycle->newHeroes.insert(id);
        auto bonus = Engine::New<RegularEvents::HeroBonusDataRaw>();
        bonus->heroId = id;
        bonus->value = kMonthBonus;
        cycle->heroBonuses.push_back(std::move(bonus));
    }
}

}  // namespace Kelvo::Local
