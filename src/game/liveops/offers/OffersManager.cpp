#include "game/liveops/offers/OffersManager.h"

namespace Kelvo::Offers {

KELVO_REGISTER(OffersManager);

}  // namespace Kelvo::Offers
