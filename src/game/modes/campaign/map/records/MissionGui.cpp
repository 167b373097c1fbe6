#include "game/modes/campaign/map/records/MissionGui.h"

#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(MissionOpenedAnimation);

Engine::Color MissionGui::IndicatorColor(DistrictState state) {
    switch (state) {
        case DistrictState::Opened:
            return KelvoColors::azure();
        case DistrictState::Completed:
            return KelvoColors::yellowDistrict();
        case DistrictState::ComingSoon:
        case DistrictState::Locked:
        default:
            return KelvoColors::white02();
    }
}

}  // namespace Kelvo
