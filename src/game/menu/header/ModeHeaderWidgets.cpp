/*
 * Registers the twelve plain headers of the mode and shop screens, which add no behaviour to
 * GUIWidget; a header newly declared with the macro needs its line here.
 */
#include "game/menu/header/ModeHeaderWidgets.h"

namespace Kelvo {

KELVO_REGISTER(HeaderArenaTicketArenaTokenHardWidget);
KELVO_REGISTER(HeaderArenaTicketSoftHardWidget);
KELVO_REGISTER(HeaderEnergyHardWidget);
KELVO_REGISTER(HeaderEnergyTicketHardWidget);
KELVO_REGISTER(HeaderIntelHardWidget);
KELVO_REGISTER(HeaderMultiplayerWidget);
KELVO_REGISTER(HeaderRaidWidget);
KELVO_REGISTER(HeaderSkillSoftHardWidget);
KELVO_REGISTER(HeaderSoftHardWidget);
KELVO_REGISTER(HeaderTicketSoftHardWidget);
KELVO_REGISTER(HeaderTitanWidget);
KELVO_REGISTER(HeaderTokenSoftHardWidget);

}  // namespace Kelvo
