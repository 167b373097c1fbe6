#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

/// One reward of an end screen that a rewarded ad can multiply: the reward of the last play, whether an ad is
/// offered for it, by how much the ad multiplies it and the ad's placement.
class EndGameReward : public Engine::Object {
public:
    static void Describe(Engine::Type<EndGameReward>& type) { type.Name("Kelvo::EndGameReward"); }

    Engine::Ref<GameReward> reward;
    bool hasAd = false;
    int32_t multiplier = 1;
    std::string adId;
};

}  // namespace Kelvo
