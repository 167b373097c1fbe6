#include "game/model/objectives/kinds/ObjectiveZones.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveDailyOps);
KELVO_REGISTER(ObjectiveDarkZoneStage);
KELVO_REGISTER(ObjectiveReachDailyOps);
KELVO_REGISTER(ObjectiveReachDarkZone);
KELVO_REGISTER(ObjectiveDailyOpExact);
KELVO_REGISTER(ObjectiveDarkZones);
KELVO_REGISTER(ObjectiveDarkZoneEarnBucks);
KELVO_REGISTER(ObjectiveDarkZoneExactClass);

}  // namespace Kelvo
