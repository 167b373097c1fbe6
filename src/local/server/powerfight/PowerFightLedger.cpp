/*
 * Keeps in two SQL tables which group each alliance entered a fight in and what each member
 * submitted for it there. The constructor creates both tables, so the other methods can query them
 * straight away. An alliance's total joins two sources: the stored points of its players, and the
 * points of its generated members, which are computed from a seed at each call and not read from
 * the table.
 */
#include "local/server/powerfight/PowerFightLedger.h"

#include <algorithm>
#include <random>

#include "local/server/alliances/AllianceRoster.h"
#include "local/server/arena/GeneratedRivals.h"
#include "local/server/powerfight/PowerFightSchedule.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

namespace {

// The key allows an alliance one entry, and so one group, per fight.
constexpr const char* kCreateEntries =
    "CREATE TABLE IF NOT EXISTS power_fight_entries (fight INTEGER NOT NULL, alliance TEXT NOT NULL, grp INTEGER NOT "
    "NULL, PRIMARY KEY (fight, alliance))";
// The alliance is part of the key, so a player who submits for two alliances in one fight has a
// separate row, and separate points, for each.
constexpr const char* kCreatePoints =
    "CREATE TABLE IF NOT EXISTS power_fight_points (fight INTEGER NOT NULL, alliance TEXT NOT NULL, player TEXT NOT "
    "NULL, points INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (fight, alliance, player))";

}  // namespace

PowerFightLedger::PowerFightLedger(GameDatabase& database) : m_Database(database) {
    m_Database.Execute(kCreateEntries);
    m_Database.Execute(kCreatePoints);
}

std::optional<int64_t> PowerFightLedger::LastFight(const std::string& allianceId) {
    const auto fight = m_Database.Single("SELECT MAX(fight) FROM power_fight_entries WHERE alliance = ?", {allianceId});
    // MAX gives back a row even when nothing matches, so a missing value and an empty text both
    // mean no entry; stoll would throw on empty text.
    if (!fight || fight->empty()) return std::nullopt;
    return std::stoll(*fight);
}

int32_t PowerFightLedger::GroupIn(int64_t fight, const std::string& allianceId) {
    const auto group = m_Database.Single("SELECT grp FROM power_fight_entries WHERE fight = ? AND alliance = ?",
                                         {std::to_string(fight), allianceId});
    return group ? std::stoi(*group) : -1;
}

void PowerFightLedger::Enter(int64_t fight, const std::string& allianceId, int32_t group) {
    // The first entry wins: entering again with another group changes nothing, so an alliance
    // keeps its group for the whole fight.
    m_Database.Execute("INSERT OR IGNORE INTO power_fight_entries (fight, alliance, grp) VALUES (?, ?, ?)",
                       {std::to_string(fight), allianceId, std::to_string(group)});
}

std::vector<std::string> PowerFightLedger::AlliancesIn(int64_t fight, int32_t group) {
    std::vector<std::string> alliances;
    for (const auto& row : m_Database.Query("SELECT alliance FROM power_fight_entries WHERE fight = ? AND grp = ?",
                                            {std::to_string(fight), std::to_string(group)}))
        alliances.push_back(row.at(0).value_or(""));
    return alliances;
}

int32_t PowerFightLedger::MemberPoints(int64_t fight, const std::string& allianceId, const std::string& playerId) {
    const auto points =
        m_Database.Single("SELECT points FROM power_fight_points WHERE fight = ? AND alliance = ? AND player = ?",
                          {std::to_string(fight), allianceId, playerId});
    return points ? std::stoi(*points) : 0;
}

void PowerFightLedger::AddMemberPoints(int64_t fight, const std::string& allianceId, const std::string& playerId,
                                       int32_t points) {
    // The update below needs a row to work on. A new one starts at the column's default of 0, and
    // IGNORE leaves the points of an existing one alone, so 120 and then 80 make 200.
    m_Database.Execute("INSERT OR IGNORE INTO power_fight_points (fight, alliance, player) VALUES (?, ?, ?)",
                       {std::to_string(fight), allianceId, playerId});
    m_Database.Execute(
        "UPDATE power_fight_points SET points = points + ? WHERE fight = ? AND alliance = ? AND player = ?",
        {std::to_string(points), std::to_string(fight), allianceId, playerId});
}

int64_t PowerFightLedger::AllianceTotal(int64_t fight, const std::string& allianceId, int32_t day) {
    const auto submitted =
        m_Database.Single("SELECT COALESCE(SUM(points), 0) FROM power_fight_points WHERE fight = ? AND alliance = ?",
                          {std::to_string(fight), allianceId});
    int64_t total = submitted ? std::stoll(*submitted) : 0;
    // Generated members count by the roster at the time of the call, while submitted points count
    // by their rows, whether or not the player is still a member.
    for (const AllianceMember& member : AllianceRoster(m_Database).Members(allianceId))
        if (!member.generated.empty()) total += GeneratedPoints(fight, member.playerId, day);
    return total;
}

int32_t PowerFightLedger::GeneratedPoints(int64_t fight, const std::string& playerId, int32_t day) {
    // Seeding by fight and player gives the same daily amount at each call, so the points need no
    // storage, and a member's amount is drawn anew for each fight.
    std::mt19937 random = GeneratedRivals::SeededBy("powerfight/" + std::to_string(fight) + "/" + playerId);
    const int32_t daily = std::uniform_int_distribution<int32_t>(150, 600)(random);
    // A daily amount of 200 makes 600 on day 3 and 1400 on day 7. Day 8, after the end, is held to
    // 7 and adds nothing more.
    return daily * std::clamp<int32_t>(day, 0, static_cast<int32_t>(PowerFightSchedule::kDays));
}

}  // namespace Kelvo::Local
