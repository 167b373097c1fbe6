#include "game/menu/shop/OfferHeroPackTopWingsGui.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackTopWingsGui);

}  // namespace Kelvo
