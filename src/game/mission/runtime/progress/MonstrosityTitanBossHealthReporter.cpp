#include "game/mission/runtime/progress/MonstrosityTitanBossHealthReporter.h"

namespace Kelvo {

KELVO_REGISTER(MonstrosityTitanBossHealthReporter);

}  // namespace Kelvo
