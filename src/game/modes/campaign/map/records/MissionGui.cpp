/*
 * Maps district states to the colours of their map indicators. IndicatorColor builds the table
 * anew through indicatorColors at each call and looks the state up in it, with white02 as the
 * fallback for a state without an entry.
 */
#include "game/modes/campaign/map/records/MissionGui.h"

#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(MissionOpenedAnimation);

std::map<DistrictState, Engine::Color> MissionGui::indicatorColors() {
    return {{DistrictState::ComingSoon, KelvoColors::white02()},
            {DistrictState::Locked, KelvoColors::white02()},
            {DistrictState::Opened, KelvoColors::azure()},
            {DistrictState::Completed, KelvoColors::yellowDistrict()}};
}

Engine::Color MissionGui::IndicatorColor(DistrictState state) {
    const auto colors = indicatorColors();
    const auto found = colors.find(state);
    return found != colors.end() ? found->second : KelvoColors::white02();
}

}  // namespace Kelvo
