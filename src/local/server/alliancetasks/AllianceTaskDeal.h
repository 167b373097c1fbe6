#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo::Alliances {
class AllianceTasksDefinition;
class PlayerAllianceTaskDataRaw;
}  // namespace Kelvo::Alliances

namespace Kelvo::Local {

/// What the server deals for alliance tasks: the tiers of a cycle and each day's tasks of a member, with their
/// rewards. What the client counts and what a claim pays come from here alone.
class AllianceTaskDeal {
public:
    /// A cycle lasts a week.
    static constexpr int64_t kCycleLength = 7 * 24 * 60 * 60;
    /// The tasks a member gets each day of a cycle.
    static constexpr int32_t kTasksPerDay = 4;

    /// The tiers from the lowest to the top one, each with the alliance's points, the member's threshold and
    /// the reward set it pays.
    static Engine::Ref<Alliances::AllianceTasksDefinition> Tiers();
    /// The tasks of a member's `day`-th day in the cycle (0 first); the kinds rotate from day to day.
    static std::vector<Engine::Ref<Alliances::PlayerAllianceTaskDataRaw>> Day(int32_t day);
};

}  // namespace Kelvo::Local
