#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo {

/// Tells the server of a skill-point refill: a pack bought for `cost` premium currency, or one granted for an ad
/// when the cost is below 1. The client has already added the points; the reply changes nothing.
class RefillSkillPointsAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<RefillSkillPointsAction>& type) {
        type.Name("Kelvo::RefillSkillPointsAction").Base<Tarnwick::Core::ServerAction>();
    }
    RefillSkillPointsAction() = default;
    RefillSkillPointsAction(int32_t cost, const std::optional<std::string>& saleId);
    std::string id() const override { return "refillskillpoints"; }
    void OnSuccess() override {}

    /// When the refill was asked for, on the unscaled clock.
    float startActionTime = 0;
    int32_t cost = 0;
};

}  // namespace Kelvo
