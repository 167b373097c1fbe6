#include "game/modes/zones/daily-ops/DailyOpsManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsManager);

}  // namespace Kelvo
