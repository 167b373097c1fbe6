#include "game/mission/runtime/progress/ArenaProgressReporter.h"

namespace Kelvo {

KELVO_REGISTER(ArenaProgressReporter);

}  // namespace Kelvo
