#include "game/modes/campaign/endscreen/CampaignEndScreen.h"

namespace Kelvo {

KELVO_REGISTER(CampaignEndScreen);

}  // namespace Kelvo
