#include "game/liveops/aliengifts/AlienGift.h"

namespace Kelvo {

KELVO_REGISTER(AlienGift);
KELVO_REGISTER(AdvertisementAlienGift);
KELVO_REGISTER(FreeAlienGift);
KELVO_REGISTER(InAppAlienGift);
KELVO_REGISTER(GoldAlienGift);

}  // namespace Kelvo
