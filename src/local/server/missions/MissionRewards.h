#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "local/server/missions/RewardCredits.h"

namespace Kelvo {
class DatabaseReward;
class RewardSetsRow;
}  // namespace Kelvo

namespace Kelvo::Local {

struct EndpointCall;

/// The rewards of a finished mission or tutorial: rolled from reward sets, granted to the player at once, and
/// listed for the reply, which the client adds to its own copy.
class MissionRewards {
public:
    explicit MissionRewards(EndpointCall& call);

    /// Rolls one win of a set; false for a set the server lacks.
    bool RollSet(const std::string& setId);
    /// Each reward of a set at the least it can give; false for a set the server lacks.
    bool AddSetMinimum(const std::string& setId);
    /// Each reward at an amount drawn between its least and its most, for rewards the server dealt itself.
    void RollWithin(const std::vector<Engine::Ref<DatabaseReward>>& rewards);
    /// The set's hero experience for the leader and its wingmen experience for each wingman.
    void AddHeroXp(const std::string& setId, const std::string& leader, const std::vector<std::string>& wingmen);
    /// Grants everything rolled; gives the keys of the sections that changed.
    std::set<std::string> Grant();
    /// What was granted, in the reply's form: types as numbers.
    Engine::Json Reply() const;

private:
    using SetRewards = std::function<std::vector<Engine::Ref<DatabaseReward>>(const RewardSetsRow&)>;
    bool AddFromSet(const std::string& setId, const SetRewards& rewardsOf);
    /// Adds a rolled reward; one of a kind already rolled only raises that one's amount.
    void Add(Engine::Ref<DatabaseReward> reward);

    EndpointCall& m_Call;
    RewardCredits m_Credits;
    std::vector<Engine::Ref<DatabaseReward>> m_Rolled;
    std::vector<Engine::Ref<DatabaseReward>> m_Granted;
    Engine::Random m_Random;
};

}  // namespace Kelvo::Local
