/*
 * Carries a player's power fight from call to call. Opening a book enters the player's alliance in
 * the current fight, hands out the result of the fight it entered last, and loads the player's
 * record, cleared if it belongs to another fight. CountGain, Submit and ConsumeResult change that
 * record in memory, and Save writes it back along with the points shown for alliance and member.
 * Ledger entries and credited rewards are stored at once, so a caller must save after a successful
 * change to keep the record in step with them.
 */
#include "local/server/powerfight/PowerFightBook.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/JsonSerializer.h"
#include "game/model/ranks/RankDefinition.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/alliances/AllianceTeam.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/powerfight/PowerFightBoard.h"
#include "local/server/powerfight/PowerFightGain.h"
#include "local/server/powerfight/PowerFightLedger.h"
#include "local/server/powerfight/PowerFightSchedule.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "powerFightData";
constexpr const char* kAllianceSection = "alliancePlayerData";
/// The fight the player's record belongs to; a record of the player's that is no section of the player data.
constexpr const char* kFightKey = "powerFightNumber";

using Result = Alliances::AlliancePowerFightResultDataRaw;

/// The rank of a place on a board of `count`, best first; none for an alliance that is not placed.
const RankRaw* RankOf(const std::vector<Engine::Ref<RankRaw>>& ranks, int64_t count, int32_t position) {
    // Position 0 is PowerFightBoard's answer for an alliance that is not placed.
    if (position < 1) return nullptr;
    Engine::Ref<RankDefinition> previous;
    for (const auto& rank : ranks) {
        if (!rank) continue;
        // Each definition is made from the one before it, so the ranks must be walked in order. A
        // null entry leaves `previous` as it was.
        previous = RankDefinition::GetDefinition(*rank, previous.get());
        // The pointer refers to an entry of `ranks` and is valid only as long as the caller keeps
        // that entry.
        if (previous->IsCorrectRank(count, position)) return rank.get();
    }
    return nullptr;
}

// A missing or null section gives a default-made record; nothing is written here.
Engine::Ref<Alliances::AlliancePowerFightDataRaw> ReadRecord(EndpointCall& call, const std::string& playerId) {
    auto record = Engine::New<Alliances::AlliancePowerFightDataRaw>();
    if (auto stored = PlayerSections::Read(call.database, playerId, kSection); stored && !stored->IsNull())
        Engine::JsonSerializer::ReadInto(*stored, *record);
    return record;
}

}  // namespace

PowerFightBook::PowerFightBook(EndpointCall& call) : m_Call(call), m_Fight(PowerFightSchedule::FightAt(call.now)) {
    // The roster makes its tables before the player's alliance is looked up.
    AllianceRoster roster(call.database);
    // Stays empty for a player without an alliance, who still has a record and a pool but cannot
    // submit.
    m_AllianceId = call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
    if (m_AllianceId) EnterFight();
    // Read after the results: a finished fight may have written the player's own record.
    m_Player = ReadRecord(call, call.playerId);
    StartPlayerFight();
    PowerFightGain::Begin(call, m_Fight);
}

PowerFightBook PowerFightBook::Open(EndpointCall& call) { return PowerFightBook(call); }

// Opening does the settling; Save then stores the record, which opening may have cleared in memory
// only.
void PowerFightBook::Settle(EndpointCall& call) { Open(call).Save(); }

void PowerFightBook::EnterFight() {
    PowerFightLedger ledger(m_Call.database);
    const auto last = ledger.LastFight(*m_AllianceId);
    // Only the last fight entered is handed out: an alliance last in fight 7 that returns in fight
    // 10 gets the result of 7 alone.
    if (last && *last < m_Fight) HandOutResult(*last, ledger.GroupIn(*last, *m_AllianceId));
    if (!last || *last < m_Fight) {
        AllianceRoster roster(m_Call.database);
        // The group follows from the members' power at entry. A fight already entered skips this
        // branch, so power gained later does not move the alliance.
        const int64_t power = AllianceTeam::PowerOf(m_Call.database, roster.Members(*m_AllianceId));
        ledger.Enter(m_Fight, *m_AllianceId, PowerFightSchedule::GroupOf(power));
    }
    // A negative group from the ledger counts as group 0.
    m_Group = std::max(0, ledger.GroupIn(m_Fight, *m_AllianceId));
}

void PowerFightBook::HandOutResult(int64_t fight, int32_t group) {
    const auto board = PowerFightBoard::Build(m_Call, fight, group);
    const auto ranks = PowerFightSchedule::Ranks(m_Call, group);
    const int32_t position = board.PositionOf(*m_AllianceId);
    // `rank` points into `ranks`, which therefore has to live until the rewards are copied below.
    const RankRaw* rank = RankOf(ranks, board.size(), position);
    const int32_t required =
        AllianceMembership::Constant(m_Call, AllianceConstantsConfig::Ids::powerFightRequiredPower, 1500);
    const int32_t shown =
        AllianceMembership::Constant(m_Call, AllianceConstantsConfig::Ids::powerFightLeaderboardSize, 50);
    PowerFightLedger ledger(m_Call.database);
    auto result = Engine::New<Result>();
    result->alliancesCount = static_cast<int32_t>(board.size());
    result->yourAlliancePosition = position;
    result->yourAlliance = Engine::New<AllianceLeaderBoardItemDataRaw>(board.RowOf(m_Call, *m_AllianceId));
    for (auto& row : board.Top(shown)) result->alliances.push_back(Engine::New<AllianceLeaderBoardItemDataRaw>(row));
    result->rankDefinitions = ranks;
    // Without a rank, as for an alliance that is not placed, the result keeps the rewards of a new
    // one.
    if (rank) result->rewards = rank->rewards;
    const auto members = AllianceRoster(m_Call.database).Members(*m_AllianceId);
    for (const AllianceMember& member : members) {
        Engine::Json detail = AllianceMembership::MemberDetail(m_Call, member);
        // Points of generated members are computed, not read from the ledger, and for day kDays +
        // 1, where DescribeMember passes the current day.
        const int32_t points = member.generated.empty() ? ledger.MemberPoints(fight, *m_AllianceId, member.playerId)
                                                        : PowerFightLedger::GeneratedPoints(
                                                              fight, member.playerId, PowerFightSchedule::kDays + 1);
        (*detail.Find("alliancePlayerData"))["powerFightPoints"] = static_cast<int64_t>(points);
        result->members.push_back(
            Engine::JsonSerializer::Read<Engine::Ref<Alliances::KelvoAlliancePlayerDetailDataRaw>>(detail));
    }
    // A second loop, because every stored result carries the details of all members; writing in
    // the first one would store an unfinished list.
    for (const AllianceMember& member : members) {
        // Generated members have no player record to write.
        if (!member.generated.empty()) continue;
        auto record = ReadRecord(m_Call, member.playerId);
        // Each member's record is written out at once: the result is shared, the contribution is the member's.
        result->enoughContribution = ledger.MemberPoints(fight, *m_AllianceId, member.playerId) >= required;
        // Replaces a result the member has not consumed yet. With 1500 required, a member with
        // 1499 points still gets the result, but ConsumeResult then pays no rewards.
        record->result = result;
        PlayerSections::Write(m_Call.database, member.playerId, kSection, Engine::JsonSerializer::Write(*record));
    }
}

void PowerFightBook::StartPlayerFight() {
    const auto stored = PlayerSections::Read(m_Call.database, m_Call.playerId, kFightKey);
    // The number is kept per player, apart from the alliance's entry, so players without an
    // alliance start anew too. A missing number counts as another fight.
    if (stored && !stored->IsNull() && stored->AsInt() == m_Fight) return;
    // `result` is left alone: it comes from a finished fight and waits to be consumed.
    m_Player->pool = 0;
    m_Player->submittedPoints.clear();
    m_Player->missedSubmissionShown = false;
    // The number is stored at once but the cleared record only by Save, so an opened book has to
    // be saved.
    PlayerSections::Write(m_Call.database, m_Call.playerId, kFightKey, Engine::Json(m_Fight));
}

bool PowerFightBook::SubmittedToday() const {
    const int32_t today = PowerFightSchedule::DayOf(m_Fight, m_Call.now);
    // Days are those of the fight, taken from each entry's time stamp; null entries and entries
    // without points do not count.
    return std::any_of(m_Player->submittedPoints.begin(), m_Player->submittedPoints.end(), [&](const auto& entry) {
        return entry && entry->points > 0 && PowerFightSchedule::DayOf(m_Fight, entry->timeStamp) == today;
    });
}

// With 800 gained and 500 claimed, 500 go into the pool; with 1000 claimed, 800 do.
void PowerFightBook::CountGain(int32_t claimed) {
    // The count also takes in power gained outside an upgrade (a hero unlocked in the fight): the claim bounds it.
    const int64_t gain = std::min<int64_t>(PowerFightGain::Take(m_Call, m_Fight), claimed);
    // The sum is made in 64 bits and capped before the cast, so a full pool stays full and does
    // not overflow.
    m_Player->pool = static_cast<int32_t>(std::min<int64_t>(m_Player->pool + gain, INT32_MAX));
}

// Submits the whole pool, at most once per day of the fight. A refusal changes nothing.
bool PowerFightBook::Submit() {
    if (!m_AllianceId || m_Player->pool < 1 || SubmittedToday()) return false;
    auto entry = Engine::New<Alliances::AlliancePowerFightDataRaw::SubmittedPoints>();
    entry->timeStamp = m_Call.now;
    entry->points = m_Player->pool;
    m_Player->submittedPoints.push_back(entry);
    PowerFightLedger(m_Call.database).AddMemberPoints(m_Fight, *m_AllianceId, m_Call.playerId, m_Player->pool);
    // Emptied last, since both the entry and the ledger take their points from the pool.
    m_Player->pool = 0;
    return true;
}

bool PowerFightBook::HasResult() const { return m_Player->result != nullptr; }

bool PowerFightBook::ConsumeResult() {
    if (!m_Player->result) return false;
    // Too small a contribution pays nothing, yet the result is removed and the call succeeds.
    if (m_Player->result->enoughContribution) {
        RewardCredits credits(m_Call);
        // A refused credit leaves before the credits are saved and keeps the result, so it can be
        // consumed later.
        if (!credits.CreditAll(RewardCredits::InCreditOrder(m_Player->result->rewards))) return false;
        credits.Save();
    }
    m_Player->result = nullptr;
    return true;
}

void PowerFightBook::Save() {
    PlayerSections::Write(m_Call.database, m_Call.playerId, kSection, Engine::JsonSerializer::Write(*m_Player));
    if (!m_AllianceId) return;
    PowerFightLedger ledger(m_Call.database);
    AllianceRoster roster(m_Call.database);
    // Copies the group and the fight's total up to today into the alliance's own record; an
    // alliance the roster does not find is skipped.
    if (auto alliance = roster.Alliance(*m_AllianceId)) {
        (*alliance)["group"] = static_cast<int64_t>(m_Group);
        (*alliance)["powerFightPoints"] =
            ledger.AllianceTotal(m_Fight, *m_AllianceId, PowerFightSchedule::DayOf(m_Fight, m_Call.now));
        roster.Store(*alliance);
    }
    // The section is read first and one field set, so its other fields survive the write; a
    // missing section starts as an empty object.
    Engine::Json record =
        PlayerSections::Read(m_Call.database, m_Call.playerId, kAllianceSection).value_or(Engine::Json::Object());
    record["powerFightPoints"] = static_cast<int64_t>(ledger.MemberPoints(m_Fight, *m_AllianceId, m_Call.playerId));
    PlayerSections::Write(m_Call.database, m_Call.playerId, kAllianceSection, record);
}

void PowerFightBook::DescribeMember(EndpointCall& call, const AllianceMember& member, Engine::Json& record) {
    const auto alliance =
        call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {member.playerId});
    // Without an alliance there is no ledger entry to look up, and `record` stays as it was.
    if (!alliance) return;
    const int64_t fight = PowerFightSchedule::FightAt(call.now);
    record["powerFightPoints"] = static_cast<int64_t>(
        member.generated.empty()
            ? PowerFightLedger(call.database).MemberPoints(fight, *alliance, member.playerId)
            : PowerFightLedger::GeneratedPoints(fight, member.playerId, PowerFightSchedule::DayOf(fight, call.now)));
}

// Drops only the pool; submitted points and a waiting result stay. A book already open for this
// player would write its old pool back on Save.
void PowerFightBook::ForgetMember(EndpointCall& call, const std::string& playerId) {
    const auto stored = PlayerSections::Read(call.database, playerId, kSection);
    if (!stored || stored->IsNull()) return;
    auto record = ReadRecord(call, playerId);
    record->pool = 0;
    PlayerSections::Write(call.database, playerId, kSection, Engine::JsonSerializer::Write(*record));
}

}  // namespace Kelvo::Local
