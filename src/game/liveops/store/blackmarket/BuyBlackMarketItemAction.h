#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Kelvo {

/// Buys the black market's slot at `index` for the `cost` the player was shown; the server sells it only for its
/// own price. The client has already spent the price and counted the purchase; the reply changes nothing.
class BuyBlackMarketItemAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<BuyBlackMarketItemAction>& type) {
        type.Name("Kelvo::BuyBlackMarketItemAction").Base<Tarnwick::Core::ServerAction>();
    }
    BuyBlackMarketItemAction() = default;
    BuyBlackMarketItemAction(int32_t index, int32_t cost) {
        postData["index"] = std::to_string(index);
        postData["cost"] = std::to_string(cost);
    }
    std::string id() const override { return "buyblackmarketitem"; }
    void OnSuccess() override {}
};

}  // namespace Kelvo
