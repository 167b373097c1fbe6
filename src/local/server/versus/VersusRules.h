#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/model/versus/ReconnectBudget.h"

namespace Kelvo {
class HeroesDataRaw;
namespace PVP {
class PlayerVsPlayerDataRaw;
}
}  // namespace Kelvo

namespace Kelvo::Local {

struct EndpointCall;

/// The server's versus rules over its own tables: the dog tags a hero has a day, the tokens and trophies a match
/// pays, the token pool and the bot handicap.
class VersusRules {
public:
    using Ids = PlayerVsPlayerConstants::Ids;

    explicit VersusRules(EndpointCall& call) : m_Call(call) {}

    /// A constant's number; 0 when the server's table lacks the row.
    float Constant(Ids id) const;
    int32_t Whole(Ids id) const { return static_cast<int32_t>(Constant(id)); }

    /// The summed stored power of the given heroes; a hero the player lacks counts 0.
    static int32_t TeamPower(const HeroesDataRaw& heroes, const std::vector<std::string>& heroIds);
    /// The heroes the player holds: unlocked in the record, or by the heroes' table from the start.
    std::set<std::string> OwnedHeroes(const HeroesDataRaw& heroes) const;
    /// The summed power of the three strongest of `owned`, the team the rewards are measured on.
    static int32_t BestTeamPower(const HeroesDataRaw& heroes, const std::set<std::string>& owned);

    /// The versus tokens a match pays a team of `power` against the best team of `bestPower`, before the pool.
    int32_t Tokens(bool won, int32_t power, int32_t bestPower) const;
    /// The trophies a ranked match adds for a team of `power` (negative for a loss): its bracket row's.
    int32_t Trophies(bool won, int32_t power) const;
    /// Takes up to `tokens` from the player's pool, refilling the pool when its time came; gives what it took.
    int32_t TakeFromPool(PVP::PlayerVsPlayerDataRaw& record, int32_t tokens) const;
    /// Makes the next bot faster after a win and slower after a loss, within the table's bounds.
    void MoveHandicap(PVP::PlayerVsPlayerDataRaw& record, bool won) const;
    /// How long and how often a player of a match against a person may be away.
    PVP::ReconnectBudget ReconnectBudget() const;
    /// The token pool of the player's VIP level.
    int32_t PoolCapacity() const;

private:
    EndpointCall& m_Call;
};

}  // namespace Kelvo::Local
