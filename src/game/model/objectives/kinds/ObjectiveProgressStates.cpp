#include "game/model/objectives/kinds/ObjectiveProgressStates.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveFinishCampaignBase);
KELVO_REGISTER(ObjectiveFinishCampaign);
KELVO_REGISTER(ObjectiveFinishHardCampaign);
KELVO_REGISTER(ObjectiveCompleteOperation);

}  // namespace Kelvo
