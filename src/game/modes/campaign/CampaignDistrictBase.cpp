/*
 * Derives a district's state from its lock and cached stars, and looks up its crate claim.
 */
#include "game/modes/campaign/CampaignDistrictBase.h"

namespace Kelvo {

KELVO_REGISTER(CampaignDistrictBase);
KELVO_REGISTER(CampaignDistrict);
KELVO_REGISTER(CampaignWorld);

DistrictState CampaignDistrictBase::GetDistrictState(Difficulty difficulty) const {
    // Has to come first: without missions maxStars is 0, and 0 >= 0 would read as Completed.
    if (isComingSoon()) return DistrictState::ComingSoon;
    if (IsLocked(difficulty)) return DistrictState::Locked;
    const int32_t stars = difficulty == Difficulty::Hard ? m_HardStars : m_NormalStars;
    return stars >= maxStars() ? DistrictState::Completed : DistrictState::Opened;
}

bool CampaignDistrictBase::IsCrateClaimed(Difficulty difficulty) const {
    // Without a record no crate counts as claimed.
    return m_Record && m_Record->IsDistrictCrateClaimed(districtKey, difficulty);
}

}  // namespace Kelvo
