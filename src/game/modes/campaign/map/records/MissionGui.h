#pragma once
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/campaign/CampaignDistrictBase.h"

namespace Kelvo {

class CampaignMission;

/// The colours of a district's state on the map's district indicators.
class MissionGui {
public:
    /// The table read afresh from the palette, so that it follows a palette loaded later.
    static std::map<DistrictState, Engine::Color> indicatorColors();
    /// The colour of a state; one the table lacks shows as a locked district.
    static Engine::Color IndicatorColor(DistrictState state);
};

/// Published when the map has shown a mission or a district opening; menu stories start on it.
class MissionOpenedAnimation : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionOpenedAnimation>& type) { type.Name("Kelvo::MissionOpenedAnimation"); }
    MissionOpenedAnimation() = default;
    MissionOpenedAnimation(Engine::Ref<CampaignMission> finished, Engine::Ref<CampaignMission> opened)
        : missionFinished(std::move(finished)), newOpenedMission(std::move(opened)) {}

    Engine::Ref<CampaignMission> missionFinished;
    Engine::Ref<CampaignMission> newOpenedMission;
};

}  // namespace Kelvo
