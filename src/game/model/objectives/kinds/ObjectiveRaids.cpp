#include "game/model/objectives/kinds/ObjectiveRaids.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveFinishRaidBase);
KELVO_REGISTER(ObjectiveFinishRaid);
KELVO_REGISTER(ObjectiveFinishRaids);
KELVO_REGISTER(ObjectiveRushRaid);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamSize);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamElement);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamFaction);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamWeapon);

}  // namespace Kelvo
