/*
 * Registers the hero box type, whose behaviour is defined inline.
 */
#include "game/menu/offers/factionmonth/OfferFactionMonthHeroBoxGui.h"

namespace Kelvo {

KELVO_REGISTER(OfferFactionMonthHeroBoxGui);

}  // namespace Kelvo
