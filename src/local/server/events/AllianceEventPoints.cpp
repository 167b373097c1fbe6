/*
 * Keeps alliance event points in a database table with one row for each alliance, event and
 * player, and sums totals from those rows on request. The point command adds to the member's own
 * event entry and then to this table; tier claims read TotalOf and the leaderboard reads Totals.
 * As the alliance is part of the key, points stay with the alliance they were scored for.
 * ForgetMember therefore clears only the player's own entries and leaves the table alone.
 */
#include "local/server/events/AllianceEventPoints.h"

#include <algorithm>
#include <limits>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// Only the upper end is cut, to fit 32 bits: 2147483640 plus 20 becomes 2147483647.
int32_t Clamped(int64_t total) {
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

}  // namespace

AllianceEventPoints::AllianceEventPoints(GameDatabase& database) : m_Database(database) {
    // This runs at every construction and does nothing once the table exists, so callers can make
    // a short-lived object for each call.
    m_Database.Execute(
        "CREATE TABLE IF NOT EXISTS alliance_event_points (alliance TEXT NOT NULL, event TEXT NOT NULL, player TEXT "
        "NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (alliance, event, player))");
}

void AllianceEventPoints::Add(const std::string& allianceId, const std::string& eventId, const std::string& playerId,
                              int32_t points) {
    // One statement covers the first score and later ones: 30 and then 20 leave a single row with
    // 50.
    m_Database.Execute(
        "INSERT INTO alliance_event_points (alliance, event, player, points) VALUES (?, ?, ?, ?) ON CONFLICT "
        "(alliance, event, player) DO UPDATE SET points = points + excluded.points",
        {allianceId, eventId, playerId, std::to_string(points)});
}

int64_t AllianceEventPoints::TotalOf(const std::string& allianceId, const std::string& eventId) {
    // SUM over no rows is NULL, which COALESCE turns into 0 for an alliance that has not scored.
    const auto total =
        m_Database.Single("SELECT COALESCE(SUM(points), 0) FROM alliance_event_points WHERE alliance = ? AND event = ?",
                          {allianceId, eventId});
    return total ? std::stoll(*total) : 0;
}

Engine::Json AllianceEventPoints::EventsDataOf(const std::string& allianceId) {
    Engine::Json events = Engine::Json::Object();
    for (const auto& row : m_Database.Query(
             "SELECT event, player, points FROM alliance_event_points WHERE alliance = ? ORDER BY event, player",
             {allianceId})) {
        const std::string event = row[0].value_or("");
        // The first row of an event creates its object with a total of 0, which the later rows of
        // that event add to.
        if (!events.Find(event)) {
            events[event] = Engine::Json::Object();
            events[event]["playerEventPoints"] = Engine::Json::Object();
            events[event]["pointsTotal"] = int64_t{0};
        }
        Engine::Json& entry = events[event];
        const int64_t points = std::stoll(row[2].value_or("0"));
        entry["playerEventPoints"][row[1].value_or("")] = static_cast<int64_t>(Clamped(points));
        // The running total is cut after each row, so it stays within 32 bits however many members
        // scored.
        entry["pointsTotal"] = static_cast<int64_t>(Clamped(entry.Find("pointsTotal")->AsInt() + points));
    }
    Engine::Json data = Engine::Json::Object();
    data["allianceEvents"] = std::move(events);
    return data;
}

// Alliances without a row for the event are absent here, and the totals stay 64-bit; the
// leaderboard cuts them itself.
std::vector<std::pair<std::string, int64_t>> AllianceEventPoints::Totals(const std::string& eventId) {
    std::vector<std::pair<std::string, int64_t>> totals;
    for (const auto& row : m_Database.Query(
             "SELECT alliance, SUM(points) FROM alliance_event_points WHERE event = ? GROUP BY alliance", {eventId}))
        totals.emplace_back(row[0].value_or(""), std::stoll(row[1].value_or("0")));
    return totals;
}

std::optional<std::string> AllianceEventPoints::AllianceOf(GameDatabase& database, const std::string& playerId) {
    // Also makes the roster's tables of a database that has none yet.
    AllianceRoster roster(database);
    return database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {playerId});
}

// Works on the given player's section, which need not be that of the player who sent the call.
void AllianceEventPoints::ForgetMember(EndpointCall& call, const std::string& playerId) {
    auto stored = PlayerSections::Read(call.database, playerId, "events");
    if (!stored) return;
    RegularEvents::EventsDataRaw events;
    Engine::JsonSerializer::ReadInto(*stored, events);
    // The points start again; the claims stay, so that coming back pays no tier or band a second time.
    bool reset = false;
    for (auto& [eventId, entry] : events.regularEvents) {
        const auto found = EventCalendar::Find(call.now, eventId);
        // Solo events do not depend on an alliance, so their points stay. With the points at 0,
        // the member has to reach the event's threshold again before claiming rewards.
        if (!found || found->event->solo || !entry || entry->eventPoints == 0) continue;
        entry->eventPoints = 0;
        reset = true;
    }
    // When no entry changed, the stored section is left as it was.
    if (reset) PlayerSections::Write(call.database, playerId, "events", Engine::JsonSerializer::Write(events));
}

}  // namespace Kelvo::Local
