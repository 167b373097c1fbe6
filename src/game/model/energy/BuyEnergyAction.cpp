/*
 * Turns a purchase into request fields: cost 50 sends "cost", cost 0 sends "isAd" in its place,
 * and an empty sale id is left out.
 */
#include "game/model/energy/BuyEnergyAction.h"

namespace Kelvo {

KELVO_REGISTER(BuyEnergyAction);

BuyEnergyAction::BuyEnergyAction(int32_t cost, const std::optional<std::string>& saleId) {
    if (cost < 1)
        postData["isAd"] = "1";
    else
        postData["cost"] = std::to_string(cost);
    if (saleId && !saleId->empty()) postData["saleId"] = *saleId;
}

}  // namespace Kelvo
