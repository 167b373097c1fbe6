/*
 * Decides which campaign missions a player may start, from the missions sheet and the player's
 * progress record. The constructor reads the sheet once and picks out the campaign's rows in table
 * order; the lock checks then compare the stars of a mission with those of the row before it. The
 * progress record is held by reference, so an instance sees changes made to it later and must not
 * outlive it. StartNewDay has to run before HardPlaysLeft is asked, or wins of an earlier day
 * still count against today.
 */
#include "local/server/missions/CampaignRules.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/RewardSets.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

namespace {

// Where the local day of the counts is kept; it is no section of the player data.
constexpr const char* kDayKey = "missionsDay";

// Compares without regard to case. The lambda takes unsigned char because std::tolower is
// undefined for negative char values.
bool IsHeroCardType(std::string type) {
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "hero";
}

}  // namespace

// m_Campaign points into m_Rows, so m_Rows must be filled first and never grow or be reordered
// afterwards.
CampaignRules::CampaignRules(EndpointCall& call, const MissionManagerDataRaw& progress)
    : m_Call(call), m_Progress(progress), m_Rows(PlayerRecords::Rows<MissionsConfigRow>(call, "MissionsConfig")) {
    for (const MissionsConfigRow& row : m_Rows)
        if (ConfigParsing::GetModeAllowed(row.modesAllowed(), false) != MissionModeAllowed::DarkZone)
            m_Campaign.push_back(&row);
}

// Adds up the stored flags: {1, 0, 1} gives 2 stars. A win without any challenge done is stored as
// {0} and gives 0, the same as a mission without an entry.
int32_t CampaignRules::Stars(const MissionManagerDataRaw& progress, int32_t missionId, bool hard) {
    const auto found = progress.missionData.find(missionId);
    if (found == progress.missionData.end() || !found->second) return 0;
    const auto& list = hard ? found->second->hardChallenges : found->second->normalChallenges;
    return std::accumulate(list.begin(), list.end(), 0);
}

// Also false when a new day began but the counts were already empty: the record is unchanged then
// and needs no storing.
bool CampaignRules::StartNewDay(EndpointCall& call, MissionManagerDataRaw& progress) {
    if (!PlayerClock::StartsNewDay(call, kDayKey)) return false;
    const bool counted = !progress.hardMissionsLimits.empty() || !progress.quickWinWithAd.empty() ||
                         progress.doubleGoldWidthAd != 0 || progress.normalQuickWinWithAd != 0;
    if (!counted) return false;
    progress.hardMissionsLimits.clear();
    progress.quickWinWithAd.clear();
    progress.doubleGoldWidthAd = 0;
    progress.normalQuickWinWithAd = 0;
    return true;
}

const MissionsConfigRow* CampaignRules::Mission(int32_t missionId) const {
    for (const MissionsConfigRow& row : m_Rows)
        if (row.missionId() == missionId) return &row;
    return nullptr;
}

std::vector<const MissionsConfigRow*>::const_iterator CampaignRules::InCampaign(int32_t missionId) const {
    return std::ranges::find_if(m_Campaign,
                                [missionId](const MissionsConfigRow* row) { return row->missionId() == missionId; });
}

// Null both for the campaign's first mission and for one outside the campaign, so IsLocked rules
// out the second case before it calls this.
const MissionsConfigRow* CampaignRules::Previous(const MissionsConfigRow& mission) const {
    const auto at = InCampaign(mission.missionId());
    return at == m_Campaign.end() || at == m_Campaign.begin() ? nullptr : *std::prev(at);
}

bool CampaignRules::IsHardModeLocked() const {
    const auto id = MissionForms::Int(
        PlayerRecords::Cell(m_Call, "GameModesUnlockConfig", "HardModeUnlockCampaignMission", "Value"));
    // As on the client: the mode stays locked while its mission is missing or has no Normal star.
    const MissionsConfigRow* unlock = id ? Mission(*id) : nullptr;
    return !unlock || InCampaign(unlock->missionId()) == m_Campaign.end() || Stars(unlock->missionId(), false) == 0;
}

bool CampaignRules::IsLocked(const MissionsConfigRow& mission, bool hard) const {
    // A dark-zone row is no campaign mission: the campaign never opens it.
    if (InCampaign(mission.missionId()) == m_Campaign.end()) return true;
    const MissionsConfigRow* previous = Previous(mission);
    const int32_t id = mission.missionId();
    // One Normal star on the mission before opens this one, and a star of its own keeps it open.
    // With stars 1, 0, 0 on the first three missions, the second is open and the third locked.
    if (!hard) return previous && Stars(previous->missionId(), false) == 0 && Stars(id, false) == 0;
    if (!previous) return IsHardModeLocked();
    // Hard needs a Normal star on the mission itself, and then a Hard star on the one before or on
    // itself. The first mission has none before it and follows the general Hard unlock instead.
    return Stars(id, false) == 0 || (Stars(previous->missionId(), true) == 0 && Stars(id, true) == 0);
}

bool CampaignRules::HasHardLimit(const MissionsConfigRow& mission) const {
    const auto set =
        PlayerRecords::Find<RewardSetsRow>(m_Call, "RewardSets", mission.hardmodeRewardSet(), &RewardSetsRow::id);
    if (!set) return false;
    try {
        for (const auto& [cardId, table] : RewardSetRolls::ParseTables(set->cardRewards()))
            if (IsHeroCardType(PlayerRecords::Cell(m_Call, "CardConfig", cardId, "cardType"))) return true;
    } catch (const std::exception&) {
        // Reward tables that cannot be read count as holding no hero card, so the mission has no
        // limit.
        return false;
    }
    return false;
}

int32_t CampaignRules::HardPlaysLeft(const MissionsConfigRow& mission) const {
    const auto found = m_Progress.hardMissionsLimits.find(mission.missionId());
    const int32_t played =
        found == m_Progress.hardMissionsLimits.end() || !found->second ? 0 : found->second->winsToday;
    // With 2 wins today, 1 play is left. The result is not clamped at zero, so compare it with < 1
    // rather than == 0.
    return kHardPlaysPerDay - played;
}

bool CampaignRules::IsDistrictCompleted(int32_t world, int32_t district, bool hard) const {
    bool any = false;
    for (const MissionsConfigRow* row : m_Campaign) {
        if (row->world() != world || row->district() != district) continue;
        any = true;
        if (Stars(row->missionId(), hard) < 3) return false;
    }
    return any;
}

}  // namespace Kelvo::Local
