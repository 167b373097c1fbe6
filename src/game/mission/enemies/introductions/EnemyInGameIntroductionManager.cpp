#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"

namespace Kelvo {

KELVO_REGISTER(EnemyInGameIntroductionManager);

}  // namespace Kelvo
