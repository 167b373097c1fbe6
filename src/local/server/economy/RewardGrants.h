#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The server's side of reward sets: it rolls one from its own table, with the rule the client's quick play uses, and
/// checks posted records against it. `RewardCredits` credits the records.
class RewardGrants {
public:
    using Records = std::vector<Engine::Ref<DatabaseReward>>;

    /// The records of `count` plays of a reward set; none for a set the server's table lacks.
    static Records Roll(EndpointCall& call, const std::string& rewardSetId, int32_t count, Engine::Random& random);
    /// Whether posted records could have come from `count` plays of a reward set: each of a kind and id the set
    /// gives, and no more than its most.
    static bool FitsSet(EndpointCall& call, const std::string& rewardSetId, int32_t count, const Records& records);
};

}  // namespace Kelvo::Local
