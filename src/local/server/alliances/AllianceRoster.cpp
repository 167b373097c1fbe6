/*
 * Keeps alliances, their members and their join requests in three SQL tables, and turns the rows
 * into JSON records and AllianceMember values. An alliance's record is stored as JSON text, but
 * its member count, power and event data are worked out at each read. A change to an alliance
 * therefore runs as a read through Alliance(), an edit of the record and a Store(). Members and
 * requests are changed by separate statements that check neither rank nor capacity, so callers
 * settle those first. An object holds only the database reference, so rosters made separately over
 * one database see the same rows.
 */
#include "local/server/alliances/AllianceRoster.h"

#include <charconv>

#include <algorithm>
#include <cctype>

#include "engine/data/Base64.h"
#include "engine/data/SecureRandom.h"
#include "local/server/alliances/AllianceTeam.h"
#include "local/server/events/AllianceEventPoints.h"

namespace Kelvo::Local {

AllianceRoster::AllianceRoster(GameDatabase& database) : m_Database(database) {
    // NOCASE on the name governs both the UNIQUE rule and the comparison in NameTaken: "Wolves"
    // and "wolves" count as one name. SQLite folds ASCII letters only.
    m_Database.Execute(
        "CREATE TABLE IF NOT EXISTS alliances (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, body "
        "TEXT NOT NULL, generated INTEGER NOT NULL DEFAULT 0)");
    m_Database.Execute(
        "CREATE TABLE IF NOT EXISTS alliance_members (player TEXT PRIMARY KEY, alliance TEXT NOT NULL, rank INTEGER "
        "NOT NULL, joined INTEGER NOT NULL, generated TEXT)");
    m_Database.Execute("CREATE INDEX IF NOT EXISTS members_of_alliance ON alliance_members (alliance)");
    m_Database.Execute(
        "CREATE TABLE IF NOT EXISTS alliance_requests (alliance TEXT NOT NULL, player TEXT NOT NULL, created INTEGER "
        "NOT NULL, PRIMARY KEY (alliance, player))");
}

bool AllianceRoster::LooksLikeAllianceId(const std::string& name) {
    // 18 is "al" plus the 16 hex digits that NewId makes from 8 random bytes; the two must change
    // together. The cast matters because isxdigit is undefined for negative char values.
    return name.size() == 18 && name.starts_with("al") && std::all_of(name.begin() + 2, name.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::string AllianceRoster::NewId() { return "al" + Engine::Hex::Encode(Engine::SecureRandom::Get(8)); }

// Levels are the keys of "lvls", compared as numbers: with "2", "9" and "10" the result is 10,
// where a text comparison would give "9". A key that is not a number to its last character, such
// as "3a", is skipped.
int32_t AllianceRoster::LevelOf(const Engine::Json& alliance) {
    int32_t level = 1;
    if (const Engine::Json* levels = alliance.Find("lvls"); levels && levels->kind() == Engine::JsonKind::Object)
        for (const Engine::JsonMember& reached : levels->members()) {
            int32_t number = 0;
            const auto [end, error] =
                std::from_chars(reached.key.data(), reached.key.data() + reached.key.size(), number);
            if (error == std::errc() && end == reached.key.data() + reached.key.size()) level = std::max(level, number);
        }
    return level;
}

std::optional<Engine::Json> AllianceRoster::Alliance(const std::string& allianceId) {
    const auto body = m_Database.Single("SELECT body FROM alliances WHERE id = ?", {allianceId});
    if (!body) return std::nullopt;
    Engine::Json alliance = Engine::Json::Parse(*body);
    const std::vector<AllianceMember> members = Members(allianceId);
    // These three fields exist only in the returned record; Store strips them again, so a record
    // read here can be stored without freezing old values.
    alliance["memberCount"] = static_cast<int64_t>(members.size());
    // The alliance is as strong as its members are now.
    alliance["powerLevel"] = AllianceTeam::PowerOf(m_Database, members);
    alliance["eventsData"] = AllianceEventPoints(m_Database).EventsDataOf(allianceId);
    return alliance;
}

// The record must hold "id" and "name", as both are read without a check. An existing id gets its
// name and body replaced but keeps its "generated" mark, whatever is passed. The conflict clause
// covers the id alone: a name held by another alliance still breaks the UNIQUE rule, so NameTaken
// belongs before this.
void AllianceRoster::Store(const Engine::Json& alliance, bool generated) {
    Engine::Json stored = alliance;
    stored.Remove("memberCount");
    stored.Remove("powerLevel");
    stored.Remove("eventsData");
    m_Database.Execute(
        "INSERT INTO alliances (id, name, body, generated) VALUES (?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET name = "
        "excluded.name, body = excluded.body",
        {alliance.Find("id")->AsString(), alliance.Find("name")->AsString(), stored.Dump(), generated ? "1" : "0"});
}

bool AllianceRoster::NameTaken(const std::string& name, const std::string& exceptId) {
    return m_Database.Single("SELECT id FROM alliances WHERE name = ? AND id <> ?", {name, exceptId}).has_value();
}

// The tables have no foreign keys, so members and requests are deleted here by hand. Event points
// and chat subscriptions are not touched; AllianceMembership::Dissolve ends those for each member
// before it calls this.
void AllianceRoster::Remove(const std::string& allianceId) {
    m_Database.Execute("DELETE FROM alliances WHERE id = ?", {allianceId});
    m_Database.Execute("DELETE FROM alliance_members WHERE alliance = ?", {allianceId});
    m_Database.Execute("DELETE FROM alliance_requests WHERE alliance = ?", {allianceId});
}

std::vector<Engine::Json> AllianceRoster::Search(const std::string& name, const std::string& country, int limit) {
    // The pattern is a parameter, and its wildcards are escaped: a name is matched as the text it is.
    std::string pattern = "%";
    for (char c : name) {
        // The name "50%_a" becomes the pattern "%50\%\_a%". The backslash is escaped too, since it
        // is the ESCAPE character itself.
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    // The LEFT JOIN keeps alliances without members, and COUNT(m.player) gives them 0 because it
    // skips NULL. An empty country turns the country filter off, which is why it is bound twice.
    const auto rows = m_Database.Query(
        "SELECT a.id FROM alliances a LEFT JOIN alliance_members m ON m.alliance = a.id WHERE a.name LIKE ? ESCAPE "
        "'\\' AND (? = '' OR json_extract(a.body, '$.country') = ?) GROUP BY a.id ORDER BY COUNT(m.player) DESC, "
        "a.name LIMIT ?",
        {pattern, country, country, std::to_string(limit)});
    std::vector<Engine::Json> found;
    for (const auto& row : rows)
        if (auto alliance = Alliance(row[0].value_or(""))) found.push_back(std::move(*alliance));
    return found;
}

int AllianceRoster::CountAlliances() {
    return std::stoi(m_Database.Single("SELECT COUNT(*) FROM alliances").value_or("0"));
}

namespace {

// Reads columns by position, so a query that feeds it must select player, rank, joined and
// generated first, in that order. A NULL "generated" becomes the empty string that marks a real
// player.
AllianceMember MemberFrom(const GameDatabase::Row& row) {
    return AllianceMember{row[0].value_or(""), std::stoi(row[1].value_or("0")), std::stoll(row[2].value_or("0")),
                          row[3].value_or("")};
}

}  // namespace

std::optional<AllianceMember> AllianceRoster::MemberOf(const std::string& playerId) {
    const auto rows = m_Database.Query(
        "SELECT player, rank, joined, generated, alliance FROM alliance_members WHERE player = ?", {playerId});
    if (rows.empty()) return std::nullopt;
    return MemberFrom(rows[0]);
}

// The order is relied on: AllianceMembership::Remove hands the lead to the first real player in
// this list.
std::vector<AllianceMember> AllianceRoster::Members(const std::string& allianceId) {
    std::vector<AllianceMember> members;
    for (const auto& row : m_Database.Query(
             "SELECT player, rank, joined, generated FROM alliance_members WHERE alliance = ? ORDER BY rank DESC, "
             "joined",
             {allianceId}))
        members.push_back(MemberFrom(row));
    return members;
}

// A plain INSERT on a table keyed by player: someone who still has a row in any alliance must be
// removed from it first. NULLIF stores an empty "generated" as NULL, which MemberFrom turns back.
void AllianceRoster::AddMember(const std::string& allianceId, const AllianceMember& member) {
    m_Database.Execute(
        "INSERT INTO alliance_members (player, alliance, rank, joined, generated) VALUES (?, ?, ?, ?, NULLIF(?, ''))",
        {member.playerId, allianceId, std::to_string(member.rank), std::to_string(member.joined), member.generated});
}

// Changes this one row only; a former leader keeps the rank until it is set separately.
void AllianceRoster::SetRank(const std::string& playerId, int rank) {
    m_Database.Execute("UPDATE alliance_members SET rank = ? WHERE player = ?", {std::to_string(rank), playerId});
}

void AllianceRoster::RemoveMember(const std::string& playerId) {
    m_Database.Execute("DELETE FROM alliance_members WHERE player = ?", {playerId});
}

std::vector<Engine::Json> AllianceRoster::Requests(const std::string& allianceId, int64_t now, int64_t lifetime) {
    // Clears expired requests of all alliances, not just this one. With now 1000 and a lifetime of
    // 300, a request made at 700 goes and one made at 701 stays.
    m_Database.Execute("DELETE FROM alliance_requests WHERE created <= ?", {std::to_string(now - lifetime)});
    std::vector<Engine::Json> requests;
    for (const auto& row : m_Database.Query(
             "SELECT player, created FROM alliance_requests WHERE alliance = ? ORDER BY created", {allianceId})) {
        Engine::Json request = Engine::Json::Object();
        request["allianceId"] = allianceId;
        request["playerId"] = row[0].value_or("");
        request["created"] = std::stoll(row[1].value_or("0"));
        requests.push_back(std::move(request));
    }
    return requests;
}

bool AllianceRoster::HasRequest(const std::string& allianceId, const std::string& playerId, int64_t now,
                                int64_t lifetime) {
    // Uses the same cutoff as Requests but deletes nothing, so the answer is right even when
    // expired rows are still in the table.
    return m_Database
        .Single("SELECT player FROM alliance_requests WHERE alliance = ? AND player = ? AND created > ?",
                {allianceId, playerId, std::to_string(now - lifetime)})
        .has_value();
}

void AllianceRoster::AddRequest(const std::string& allianceId, const std::string& playerId, int64_t now) {
    // Applying again to the same alliance replaces the row: the lifetime starts over and the
    // request moves to the end of the list, which runs oldest first.
    m_Database.Execute("INSERT OR REPLACE INTO alliance_requests (alliance, player, created) VALUES (?, ?, ?)",
                       {allianceId, playerId, std::to_string(now)});
}

void AllianceRoster::RemoveRequest(const std::string& allianceId, const std::string& playerId) {
    m_Database.Execute("DELETE FROM alliance_requests WHERE alliance = ? AND player = ?", {allianceId, playerId});
}

void AllianceRoster::RemoveRequestsOf(const std::string& playerId) {
    m_Database.Execute("DELETE FROM alliance_requests WHERE player = ?", {playerId});
}

}  // namespace Kelvo::Local
