#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

/// One reward of an end screen, and whether a rewarded ad offers to multiply it: the reward itself is the campaign
/// manager's and shared, this record only says how it is shown.
class EndGameReward : public Engine::Object {
public:
    static void Describe(Engine::Type<EndGameReward>& type) { type.Name("Kelvo::EndGameReward"); }
    EndGameReward() = default;
    explicit EndGameReward(Engine::Ref<GameReward> shown) : reward(std::move(shown)) {}
    EndGameReward(Engine::Ref<GameReward> shown, int32_t times, std::string placement)
        : reward(std::move(shown)), hasAd(true), multiplier(times), adId(std::move(placement)) {}

    Engine::Ref<GameReward> reward;
    bool hasAd = false;
    int32_t multiplier = 1;
    std::string adId;
};

}  // namespace Kelvo
