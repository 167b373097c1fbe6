#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class GameReward;

/// The raids the player sends heroes on; a finished raid's result waits here for its screen.
// TODO(raids): the raids feature starts, rushes and shows raids, and reads the result from here.
class RaidManager : public Engine::Object {
public:
    static void Describe(Engine::Type<RaidManager>& type) { type.Name("Kelvo::RaidManager"); }

    std::vector<Engine::Ref<GameReward>> raidRewards;
    /// None when the raid offers no ad.
    Engine::Ref<GameReward> raidWatchAdReward;
    bool rewardsClaimed = false;
    bool waitingForDataFromServer = false;
    bool successRaid = false;
};

}  // namespace Kelvo
