#include "game/model/objectives/kinds/ObjectiveMissionEnds.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveKillZombiesBase);
KELVO_REGISTER(ObjectiveKillZombiesCampaign);
KELVO_REGISTER(ObjectiveKillZombiesDarkZone);
KELVO_REGISTER(ObjectiveKillZombiesArena);
KELVO_REGISTER(ObjectiveKillZombiesVersus);
KELVO_REGISTER(ObjectiveKillZombies);
KELVO_REGISTER(ObjectiveDestroyBarrels);

}  // namespace Kelvo
