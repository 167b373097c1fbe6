#include "game/modes/campaign/CampaignDistrictBase.h"

KELVO_REGISTER(Kelvo::CampaignDistrictBase);
