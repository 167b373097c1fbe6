#include "game/model/objectives/kinds/ObjectiveLiveOps.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveSpinWheel);
KELVO_REGISTER(ObjectiveOpenCrates);
KELVO_REGISTER(ObjectiveOpenEventCrates);
KELVO_REGISTER(ObjectiveCollectEventPoints);
KELVO_REGISTER(ObjectiveClaimEventTier);
KELVO_REGISTER(ObjectiveCollectEventTokens);

}  // namespace Kelvo
