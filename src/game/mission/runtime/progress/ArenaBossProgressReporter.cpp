#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"

namespace Kelvo {

KELVO_REGISTER(ArenaBossProgressReporter);

}  // namespace Kelvo
