#include "game/menu/shell/ReviveAdOverlay.h"

namespace Kelvo {

KELVO_REGISTER(ReviveAdOverlay);

}  // namespace Kelvo
