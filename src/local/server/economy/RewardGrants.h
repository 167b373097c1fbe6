#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The server's side of rewards: it rolls a reward set from its own table, with the rule the client's quick play
/// uses, and credits the records to the player's stored sections as the client applies them.
class RewardGrants {
public:
    using Records = std::vector<Engine::Ref<DatabaseReward>>;

    /// The records of `count` plays of a reward set; none for a set the server's table lacks.
    static Records Roll(EndpointCall& call, const std::string& rewardSetId, int32_t count, Engine::Random& random);
    /// Credits wallet currencies, cards, nanobots and energy. Kinds that other features keep (experience, VIP and
    /// skill points, heroes) are logged and left to them; the result says whether every record was credited.
    static bool Credit(EndpointCall& call, const Records& records);
    /// Whether posted records could have come from `count` plays of a reward set: each of a kind and id the set
    /// gives, and no more than its most.
    static bool FitsSet(EndpointCall& call, const std::string& rewardSetId, int32_t count, const Records& records);
    /// The server's generator of rolls.
    static Engine::Random& random();
};

}  // namespace Kelvo::Local
