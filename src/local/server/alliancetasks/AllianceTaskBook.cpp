/*
 * Keeps an alliance's shared task cycle and the calling player's own tasks and points up to date.
 * Open finds the alliance and builds a book, whose constructor loads both records, starts a new
 * cycle if one is due, deals tasks and credits generated members. The cycle and the player's tasks
 * stay in memory until Save, while the generated members' points go straight to their table, so an
 * opened book needs saving for the alliance total to keep up with that table.
 */
#include "local/server/alliancetasks/AllianceTaskBook.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/alliancetasks/AllianceTaskDeal.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "alliancePlayerData";
constexpr const char* kDayKey = "allianceTasksDay";
// Remembers how many points of each generated member are already in the cycle's total, so repeated
// requests add only the difference.
constexpr const char* kCreateGenerated =
    "CREATE TABLE IF NOT EXISTS alliance_task_generated (alliance TEXT NOT NULL, player TEXT NOT NULL, points "
    "INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (alliance, player))";

// A generated member finishes an easy task every three hours of a cycle.
constexpr int64_t kGeneratedTaskEvery = 3 * 60 * 60;
constexpr int32_t kGeneratedTaskPoints = 5;

std::optional<std::string> AllianceOf(EndpointCall& call) {
    return call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
}

template <class Record>
void ReadInto(const Engine::Json& json, const char* key, Record& record) {
    if (const Engine::Json* stored = json.Find(key); stored && !stored->IsNull())
        Engine::JsonSerializer::ReadInto(*stored, record);
}

}  // namespace

AllianceTaskBook::AllianceTaskBook(EndpointCall& call, std::string allianceId, Engine::Json alliance)
    : m_Call(call), m_AllianceId(std::move(allianceId)), m_Alliance(std::move(alliance)) {
    m_Call.database.Execute(kCreateGenerated);
    const Engine::Json record =
        PlayerSections::Read(call.database, call.playerId, kSection).value_or(Engine::Json::Object());
    ReadInto(m_Alliance, "tasks", m_Cycle);
    ReadInto(record, "tasksData", m_Player);
    Advance();
}

std::optional<AllianceTaskBook> AllianceTaskBook::Open(EndpointCall& call) {
    // The roster makes its tables before the player's alliance is looked up.
    AllianceRoster roster(call.database);
    const auto id = AllianceOf(call);
    if (!id) return std::nullopt;
    auto alliance = roster.Alliance(*id);
    if (!alliance) return std::nullopt;
    return AllianceTaskBook(call, *id, std::move(*alliance));
}

void AllianceTaskBook::Settle(EndpointCall& call) {
    if (auto book = Open(call)) book->Save();
}

void AllianceTaskBook::Save() {
    m_Alliance["tasks"] = Engine::JsonSerializer::Write(m_Cycle);
    AllianceRoster(m_Call.database).Store(m_Alliance);
    // Read again: the section may have been written by another feature within this request.
    Engine::Json record =
        PlayerSections::Read(m_Call.database, m_Call.playerId, kSection).value_or(Engine::Json::Object());
    record["tasksData"] = Engine::JsonSerializer::Write(m_Player);
    PlayerSections::Write(m_Call.database, m_Call.playerId, kSection, record);
}

std::string AllianceTaskBook::cycleId() const { return m_AllianceId + ":" + std::to_string(cycleStart()); }

// The start and the cycle id are both derived from the end date, so a new endDate gives each
// player a new cycle id and, on the next request, a fresh deal.
int64_t AllianceTaskBook::cycleStart() const { return m_Cycle.endDate - AllianceTaskDeal::kCycleLength; }

void AllianceTaskBook::Advance() {
    // Comes first because the day number, the cycle id and the generated points all depend on
    // endDate. A request exactly at endDate still belongs to the old cycle.
    if (!m_Cycle.definition || m_Call.now > m_Cycle.endDate) StartCycle();
    // The rules are the server's of today, whatever the cycle was made with.
    m_Cycle.definition = AllianceTaskDeal::Tiers();
    DealPlayer();
    GeneratedPoints();
}

void AllianceTaskBook::StartCycle() {
    // A cycle that ended long ago is followed by one that starts now, not by the ones nobody saw.
    m_Cycle.totalPoints = 0;
    m_Cycle.endDate = m_Call.now + AllianceTaskDeal::kCycleLength;
    // If the rows stayed, one holding 285 points would exceed the new cycle's first due of 5, and
    // that member would add nothing until the due passed 285.
    m_Call.database.Execute("DELETE FROM alliance_task_generated WHERE alliance = ?", {m_AllianceId});
}

void AllianceTaskBook::DealPlayer() {
    // Whole days since the cycle's start, counted from 0: one and a half days in gives 1.
    const int32_t day = static_cast<int32_t>((m_Call.now - cycleStart()) / PlayerClock::kDay);
    const bool newDay = PlayerClock::StartsNewDay(m_Call, kDayKey);
    // The id holds the alliance as well, so moving to another alliance also clears the player's
    // tasks and points.
    if (m_Player.taskId != cycleId()) {
        m_Player = Alliances::PlayerAllianceTasksDataRaw();
        m_Player.taskId = cycleId();
        m_Player.tasks = AllianceTaskDeal::Day(day);
        return;
    }
    if (!newDay) return;
    // Adds to the tasks already there instead of replacing them. Only the current day is dealt, so
    // days without a request are not made up for.
    for (auto& task : AllianceTaskDeal::Day(day)) m_Player.tasks.push_back(std::move(task));
}

void AllianceTaskBook::GeneratedPoints() {
    // Each has one task in from the cycle's start, so that a lone player's alliance is under way.
    const int64_t elapsed = std::max<int64_t>(0, std::min(m_Call.now, m_Cycle.endDate) - cycleStart());
    // After 7 hours two full steps have passed, so (1 + 2) * 5 = 15 points are due; a row at 5
    // then adds 10 to the total and moves to 15.
    const int64_t due = (1 + elapsed / kGeneratedTaskEvery) * kGeneratedTaskPoints;
    for (const AllianceMember& member : AllianceRoster(m_Call.database).Members(m_AllianceId)) {
        if (member.generated.empty()) continue;
        m_Call.database.Execute("INSERT OR IGNORE INTO alliance_task_generated (alliance, player) VALUES (?, ?)",
                                {m_AllianceId, member.playerId});
        const auto given =
            m_Call.database.Single("SELECT points FROM alliance_task_generated WHERE alliance = ? AND player = ?",
                                   {m_AllianceId, member.playerId});
        const int64_t more = due - (given ? std::stoll(*given) : 0);
        if (more <= 0) continue;
        m_Cycle.totalPoints += more;
        m_Call.database.Execute("UPDATE alliance_task_generated SET points = ? WHERE alliance = ? AND player = ?",
                                {std::to_string(due), m_AllianceId, member.playerId});
    }
}

// Raises the shared total and the player's own points in memory only, so Save must follow.
void AllianceTaskBook::AddPoints(int32_t points) {
    m_Cycle.totalPoints += points;
    m_Player.points += points;
}

// Puts a generated member's points under the same key as a real player's task record, and leaves
// real members untouched. It works without a book, so it makes the table itself, and it reports 0
// when no alliance or row is found.
void AllianceTaskBook::DescribeMember(EndpointCall& call, const AllianceMember& member, Engine::Json& record) {
    if (member.generated.empty()) return;
    call.database.Execute(kCreateGenerated);
    const auto alliance =
        call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {member.playerId});
    const auto points =
        alliance ? call.database.Single("SELECT points FROM alliance_task_generated WHERE alliance = ? AND player = ?",
                                        {*alliance, member.playerId})
                 : std::nullopt;
    Engine::Json tasks = Engine::Json::Object();
    tasks["points"] = points ? std::stoll(*points) : int64_t{0};
    record["tasksData"] = std::move(tasks);
}

}  // namespace Kelvo::Local
