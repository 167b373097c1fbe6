#include "game/modes/campaign/notices/HardCampaignResetDialog.h"

namespace Kelvo {

KELVO_REGISTER(HardCampaignResetDialog);

}  // namespace Kelvo
