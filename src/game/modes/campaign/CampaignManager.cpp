#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignManager);
KELVO_REGISTER(CampaignMissionBase);
KELVO_REGISTER(CampaignMission);

}  // namespace Kelvo
