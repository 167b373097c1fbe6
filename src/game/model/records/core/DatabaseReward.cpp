#include "game/model/records/core/DatabaseReward.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

namespace Kelvo {

namespace {

Engine::Ref<DatabaseReward> WithAmount(const DatabaseReward& original, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = original.type;
    reward->param = original.param;
    reward->amount = amount;
    reward->minAmount = original.minAmount;
    reward->maxAmount = original.maxAmount;
    return reward;
}

}  // namespace

bool DatabaseReward::IsTheSameType(const DatabaseReward& otherReward) const {
    // An absent param reads as empty, so "no param" and "" are the same.
    return type == otherReward.type && param == otherReward.param;
}

Engine::Ref<DatabaseReward> DatabaseReward::GetMultipleReward(const DatabaseReward& rewardToDouble,
                                                              int32_t multiplier) {
    const auto product = static_cast<uint32_t>(rewardToDouble.amount) * static_cast<uint32_t>(multiplier);
    return WithAmount(rewardToDouble, static_cast<int32_t>(product));
}

Engine::Ref<DatabaseReward> DatabaseReward::GetPercentReward(const DatabaseReward& originalReward, float percent) {
    // In single precision 10 * 0.1f is exactly 1, where doubles would give a little more and round up to 2.
    // A share beyond the 32-bit range throws rather than casting to an undefined value.
    const float share = static_cast<float>(originalReward.amount) * percent;
    return WithAmount(originalReward, Engine::CheckedCast<int32_t>(std::ceil(share)));
}

std::string DatabaseReward::ToString() const {
    return fmt::format("type: {}, amount: {}, param: {}, minAmount: {}, maxAmount: {}.",
                       Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(type)), amount, param, minAmount,
                       maxAmount);
}

}  // namespace Kelvo
