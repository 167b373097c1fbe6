#include "game/model/objectives/kinds/ObjectiveArena.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveArenaAttempts);
KELVO_REGISTER(ObjectiveArenaBossDefeat);
KELVO_REGISTER(ObjectiveArenaProgressExactTeamSize);
KELVO_REGISTER(ObjectiveArenaWaves);
KELVO_REGISTER(ObjectiveArenaExactWave);

}  // namespace Kelvo
