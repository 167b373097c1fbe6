#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

/// A district of a campaign world: a run of missions with a star crate for each difficulty.
// TODO(mission): the campaign builds its districts from the missions table, with their crates.
class CampaignDistrictBase : public Engine::Object {
public:
    static void Describe(Engine::Type<CampaignDistrictBase>& type) { type.Name("Kelvo::CampaignDistrictBase"); }
    CampaignDistrictBase() = default;
    CampaignDistrictBase(int32_t worldNumber, int32_t districtNumber, std::string key)
        : world(worldNumber), district(districtNumber), districtKey(std::move(key)) {}

    /// The crate id of the district's star crate for a difficulty; empty until the districts have crates.
    virtual std::string GetCrateId(CampaignMissionBase::Difficulty /*difficulty*/) const { return {}; }

    int32_t world = 0;
    int32_t district = 0;
    std::string districtKey;
};

}  // namespace Kelvo
