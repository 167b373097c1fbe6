#include "game/modes/campaign/dialog/CampaignDialog.h"

namespace Kelvo {

KELVO_REGISTER(CampaignDialog);

}  // namespace Kelvo
