/*
 * Builds alliance rows from raw server rows, compares them by points and time, and brings the own
 * alliance's row up to date.
 */
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"

#include "engine/core/Log.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

LeaderBoardItemAlliance::LeaderBoardItemAlliance(const AllianceLeaderBoardItemDataRaw& raw,
                                                 const std::string& ownAllianceId)
    : m_AllianceId(raw.allianceId),
      m_Emblem(raw.emblem),
      m_Country(raw.country),
      m_Name(raw.name),
      m_Tag(raw.tag),
      m_Points(raw.score) {
    updateTime = raw.updateTime;
    // An empty own id marks no row, so a player without an alliance never matches a raw row whose
    // id is empty too.
    isCurrentItem = !ownAllianceId.empty() && raw.allianceId == ownAllianceId;
}

int32_t LeaderBoardItemAlliance::CompareTo(const LeaderBoardItemAlliance& other) const {
    return ComparePoints(m_Points, updateTime, other.m_Points, other.updateTime);
}

bool LeaderBoardItemAlliance::UpdateAlliance(const AllianceLook& alliance, int32_t newValuePoints, int64_t timestamp) {
    if (!isCurrentItem) {
        Engine::Log::Error(
            "Not allowed. You cannot update others alliances. Your alliance id: {} other alliance id: {}",
            alliance.allianceId, m_AllianceId);
        return false;
    }
    // The look is taken before the points are compared, so a new name with equal points still
    // returns true. The time moves only with the points, because it breaks ties: going from 50 to
    // 50 keeps it, from 50 to 60 sets it to timestamp.
    const bool lookChanged = TakeLook(alliance);
    if (m_Points == newValuePoints) return lookChanged;
    m_Points = newValuePoints;
    updateTime = timestamp;
    return true;
}

// Fields are written only when they differ, which is how the caller learns whether a redraw is
// worthwhile.
bool LeaderBoardItemAlliance::TakeLook(const AllianceLook& alliance) {
    bool changed = false;
    const auto take = [&changed](auto& field, const auto& value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    take(m_Emblem, alliance.emblem);
    take(m_Country, alliance.country);
    take(m_Name, alliance.name);
    take(m_Tag, alliance.tag);
    return changed;
}

std::string LeaderBoardItemAlliance::nameWithTag() const {
    return m_Name + " [<color=" + KelvoColors::greenAllianceString() + ">" + m_Tag + "</color>]";
}

}  // namespace Kelvo
