#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// One reward: its kind, amount and kind-specific parameter, used wherever rewards are granted or shown.
class DatabaseReward : public Engine::Object {
public:
    static void Describe(Engine::Type<DatabaseReward>& type) {
        type.Name("Kelvo::DatabaseReward")
            .IgnoreCase()
            .Field("type", &DatabaseReward::type)
            .Field("amount", &DatabaseReward::amount)
            .Field("param", &DatabaseReward::param)
            .Field("minAmount", &DatabaseReward::minAmount)
            .Field("maxAmount", &DatabaseReward::maxAmount);
    }

    bool IsTheSameType(const DatabaseReward& otherReward) const;
    /// The amount times `multiplier`, wrapping past the 32-bit range; the bounds stay.
    static Engine::Ref<DatabaseReward> GetMultipleReward(const DatabaseReward& rewardToDouble, int32_t multiplier);
    /// The smallest whole amount not below amount times `percent`, taken in single precision; the bounds stay.
    static Engine::Ref<DatabaseReward> GetPercentReward(const DatabaseReward& originalReward, float percent);
    std::string ToString() const;

    RewardType type{};
    int32_t amount = 0;
    /// Kind-specific parameter: the hero id of a card or hero, the nanobot id, and so on; empty when absent.
    std::string param;
    int32_t minAmount = 0;
    int32_t maxAmount = 0;
};

}  // namespace Kelvo
