#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/tables/missions/MissionsConfig.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The campaign's order and locks as the client works them out, over the server's missions sheet and a player's
/// progress record, so that the server refuses what the client would never offer.
class CampaignRules {
public:
    /// Hard plays a day of a mission whose Hard rewards hold a hero card.
    static constexpr int32_t kHardPlaysPerDay = 3;

    CampaignRules(EndpointCall& call, const MissionManagerDataRaw& progress);

    /// The row of a mission, dark-zone rows included; none for an unknown id.
    const MissionsConfigRow* Mission(int32_t missionId) const;
    /// Whether the mission may not be played yet in that difficulty.
    bool IsLocked(const MissionsConfigRow& mission, bool hard) const;
    /// A hero card among the mission's possible Hard rewards limits its Hard wins of a day.
    bool HasHardLimit(const MissionsConfigRow& mission) const;
    /// The Hard plays the mission has left today.
    int32_t HardPlaysLeft(const MissionsConfigRow& mission) const;
    /// Every star of a district's missions is won in that difficulty; false for a district without missions.
    bool IsDistrictCompleted(int32_t world, int32_t district, bool hard) const;

    static int32_t Stars(const MissionManagerDataRaw& progress, int32_t missionId, bool hard);
    /// Zeroes the day's Hard plays and resets and the day's ad counts once the player's local midnight has passed
    /// since they were last started; true when it did, and the caller stores the record. Only the server starts
    /// these counts again.
    static bool StartNewDay(EndpointCall& call, MissionManagerDataRaw& progress);

private:
    int32_t Stars(int32_t missionId, bool hard) const { return Stars(m_Progress, missionId, hard); }
    std::vector<const MissionsConfigRow*>::const_iterator InCampaign(int32_t missionId) const;
    const MissionsConfigRow* Previous(const MissionsConfigRow& mission) const;
    bool IsHardModeLocked() const;

    EndpointCall& m_Call;
    const MissionManagerDataRaw& m_Progress;
    std::vector<MissionsConfigRow> m_Rows;
    // The rows of the campaign, in the table's order: the dark zone's own rows are left out.
    std::vector<const MissionsConfigRow*> m_Campaign;
};

}  // namespace Kelvo::Local
