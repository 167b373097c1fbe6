/*
 * Registers the type BuyBlackMarketItemAction with the engine through KELVO_REGISTER.
 */
#include "game/liveops/store/blackmarket/BuyBlackMarketItemAction.h"

namespace Kelvo {

KELVO_REGISTER(BuyBlackMarketItemAction);

}  // namespace Kelvo
