#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The server's power fights: one a week from Monday midnight (UTC) to the next, each numbered from the first
/// week of 1970. A fight's theme takes the elements and the factions in turn; its groups split the alliances by
/// their power, and each group's ranks pay what the rewards sheet gives that group.
class PowerFightSchedule {
public:
    static constexpr int64_t kDay = 24 * 60 * 60;
    static constexpr int64_t kDays = 7;
    static constexpr int64_t kLength = kDays * kDay;

    static int64_t FightAt(int64_t now);
    static int64_t StartOf(int64_t fight);
    static int64_t EndOf(int64_t fight) { return StartOf(fight) + kLength; }
    /// 1 on the fight's first day, 7 on its last; 8 once it has ended.
    static int32_t DayOf(int64_t fight, int64_t time);
    /// The alliance-power thresholds between the groups, ascending.
    static const std::vector<int32_t>& Thresholds();
    static int32_t GroupOf(int64_t alliancePower);
    static int32_t groupCount() { return static_cast<int32_t>(Thresholds().size()) + 1; }

    /// The fight as the game reads it, with its ranks and their rewards.
    static Engine::Ref<Alliances::AlliancePowerFightDefinitionDataRaw> Definition(EndpointCall& call, int64_t fight);
    /// The ranks of one group, best first.
    static std::vector<Engine::Ref<RankRaw>> Ranks(EndpointCall& call, int32_t group);
};

}  // namespace Kelvo::Local
