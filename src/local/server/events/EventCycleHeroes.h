#pragma once
#include <string>
#include <vector>

#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The heroes the event cycles bring: the faction month's new heroes, whom it favours in every regular mode, and
/// the heroes whose cards the seasonal store sells. Both are picked from the heroes a player must earn.
class EventCycleHeroes {
public:
    static constexpr size_t kMonthHeroes = 2;
    static constexpr size_t kSeasonHeroes = 3;
    static constexpr float kMonthBonus = 1.5f;

    /// The faction's earned heroes, highest start tier first (the roster's order among equals), at most two.
    static std::vector<std::string> MonthHeroes(const std::vector<HeroesConfigRow>& roster, const std::string& faction);
    /// Three earned heroes of the roster, a different three for each seasonal cycle by its number.
    static std::vector<std::string> SeasonHeroes(const std::vector<HeroesConfigRow>& roster, int64_t cycleNumber);
    /// The number a cycle's id carries after its letter ("t12" is 12); 0 for any other id.
    static int64_t CycleNumber(const std::string& cycleId);
    /// Names the month's new heroes and their bonuses in the running cycles.
    static void Fill(EndpointCall& call, EventCyclesDefinition& cycles);
    static std::vector<HeroesConfigRow> Roster(EndpointCall& call);
};

}  // namespace Kelvo::Local
