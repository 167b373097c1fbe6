#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"
#include "game/modes/leaderboards/LeaderBoardItem.h"

namespace Kelvo {

/// What an alliance row shows of an alliance, as the alliance's own record gives it.
struct AllianceLook {
    std::string allianceId;
    int32_t emblem = 0;
    std::string country;
    std::string name;
    std::string tag;
};

/// A row of one alliance, ranked by points like a player's row.
class LeaderBoardItemAlliance : public LeaderBoardItem {
public:
    LeaderBoardItemAlliance(const AllianceLeaderBoardItemDataRaw& raw, const std::string& ownAllianceId);

    int32_t CompareTo(const LeaderBoardItemAlliance& other) const;
    /// Takes over the look and the points of the player's own alliance; the time changes with the points only.
    /// Another alliance's row is refused. True when anything changed.
    bool UpdateAlliance(const AllianceLook& alliance, int32_t newValuePoints, int64_t timestamp);

    const std::string& allianceId() const { return m_AllianceId; }
    int32_t points() const { return m_Points; }
    int32_t emblem() const { return m_Emblem; }
    const std::string& country() const { return m_Country; }
    const std::string& name() const { return m_Name; }
    const std::string& tag() const { return m_Tag; }
    /// The name with its tag in brackets, the tag in the alliances' green.
    std::string nameWithTag() const;

private:
    bool TakeLook(const AllianceLook& alliance);

    std::string m_AllianceId;
    int32_t m_Emblem = 0;
    std::string m_Country;
    std::string m_Name;
    std::string m_Tag;
    int32_t m_Points = 0;
};

/// A row of an alliance live event.
class EventLeaderBoardAlliance : public LeaderBoardItemAlliance {
public:
    using LeaderBoardItemAlliance::LeaderBoardItemAlliance;
};

/// A row of an alliance power fight.
class PowerFightLeaderBoardAlliance : public LeaderBoardItemAlliance {
public:
    using LeaderBoardItemAlliance::LeaderBoardItemAlliance;
};

}  // namespace Kelvo
