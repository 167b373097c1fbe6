#include "game/modes/campaign/map/CampaignScreen.h"

namespace Kelvo {

KELVO_REGISTER(CampaignScreen);

}  // namespace Kelvo
