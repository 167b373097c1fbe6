#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// Rewards waiting for a player who comes back after a pause.
class WelcomeBackDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<WelcomeBackDataRaw>& type) {
        type.Name("Kelvo::WelcomeBackDataRaw")
            .IgnoreCase()
            .Field("unclaimedRewards", &WelcomeBackDataRaw::unclaimedRewards);
    }

    /// Absent when the server has nothing new to say: the rewards shown stay as they are.
    std::optional<std::vector<Engine::Ref<DatabaseReward>>> unclaimedRewards;
};

}  // namespace Kelvo
