#pragma once
#include "game/modes/campaign/records/StaminaRowOf.h"
#include "game/modes/titans/gui/TitanStaminaGui.h"

namespace Kelvo {

/// A hero's titan stamina as a row of pips.
using TitanStaminaRow = StaminaRowOf<TitanStaminaGui>;

}  // namespace Kelvo
