#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo {

/// Tells the server of an energy pack: bought for `cost` hard currency, or granted for an ad when the cost is
/// below 1. The client has already added the energy; the reply changes nothing.
class BuyEnergyAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<BuyEnergyAction>& type) {
        type.Name("Kelvo::BuyEnergyAction").Base<Tarnwick::Core::ServerAction>();
    }
    BuyEnergyAction() = default;
    BuyEnergyAction(int32_t cost, const std::optional<std::string>& saleId);
    std::string id() const override { return "buyenergy"; }
    void OnSuccess() override {}
};

}  // namespace Kelvo
