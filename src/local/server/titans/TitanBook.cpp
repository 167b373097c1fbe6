/*
 * Moves an alliance's titans through gathering, fighting and resting without a timer: opening the
 * book works out from stored times what has happened up to the request's now. The titans live in
 * memory as part of the alliance's record until Save, while contributions, cycle counters, fights
 * and players' shares are written at once. A request that opens a book therefore has to save it,
 * or the tables run ahead of the titans. Finishing a titan reads the contributions that reopening
 * deletes, so the shares are paid before the next cycle begins.
 */
#include "local/server/titans/TitanBook.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/alliance/TitanRewardSets.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "game/model/titans/TitanShares.h"
#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/titans/TitanRarities.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "alliancePlayerData";
constexpr const char* kCreateGiven =
    "CREATE TABLE IF NOT EXISTS titan_given (alliance TEXT NOT NULL, rarity INTEGER NOT NULL, player TEXT NOT NULL, "
    "intel INTEGER NOT NULL DEFAULT 0, hearts INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (alliance, rarity, player))";
// The player alone is the key, so a member has one fight at a time, whatever the rarity. The spawn
// time ties the row to one titan, so that a leftover fight does not hold a later one.
constexpr const char* kCreateFights =
    "CREATE TABLE IF NOT EXISTS titan_fights (player TEXT PRIMARY KEY, alliance TEXT NOT NULL, rarity INTEGER NOT "
    "NULL, spawned INTEGER NOT NULL, started INTEGER NOT NULL)";
// The spawns count outlives the cycles, as it picks the next titan; opened is the time from which
// the generated members' intel is counted.
constexpr const char* kCreateCycles =
    "CREATE TABLE IF NOT EXISTS titan_cycles (alliance TEXT NOT NULL, rarity INTEGER NOT NULL, spawns INTEGER NOT "
    "NULL DEFAULT 0, opened INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (alliance, rarity))";

// A generated member hands in one submission every 20 minutes of a cycle and breaks a heart every two hours of a
// fight, leaving the last hearts to the players.
constexpr int64_t kGeneratedSubmitEvery = 1200;
constexpr int64_t kGeneratedHeartEvery = 7200;
constexpr int32_t kHeartsLeftToPlayers = 2;
// A fight begun before the titan's time ran out holds its escape off this long, so that its hearts still count.
constexpr int64_t kFightOvertime = 30 * 60;

// The chat's system messages of titans.
constexpr int kTitanSpawned = 12;
constexpr int kTitanKilled = 14;
constexpr int kTitanEscaped = 15;

std::optional<std::string> AllianceOf(EndpointCall& call) {
    return call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
}

}  // namespace

TitanBook::TitanBook(EndpointCall& call, std::string allianceId, Engine::Json alliance)
    : m_Call(call), m_AllianceId(std::move(allianceId)), m_Alliance(std::move(alliance)) {
    // The tables come first because Reopen and Advance below already use them.
    m_Call.database.Execute(kCreateGiven);
    m_Call.database.Execute(kCreateCycles);
    m_Call.database.Execute(kCreateFights);
    if (const Engine::Json* stored = m_Alliance.Find("titansData"); stored && !stored->IsNull())
        Engine::JsonSerializer::ReadInto(*stored, m_Titans);
    for (int rarity = 0; rarity < TitanRarities::kCount; ++rarity) {
        auto& titan = m_Titans.titans[rarity];
        if (!titan) {
            titan = Engine::New<Alliances::TitanDataRaw>();
            // Reopen takes the full hearts from the definition, so it has to be set before the
            // call.
            titan->definition = TitanRarities::Definition(rarity);
            Reopen(rarity, *titan, m_Call.now);
        }
        // The rules are the server's of today, whatever the record was made with.
        titan->definition = TitanRarities::Definition(rarity);
        Advance(rarity, *titan);
    }
}

std::optional<TitanBook> TitanBook::Open(EndpointCall& call) {
    // The roster makes its tables before the player's alliance is looked up.
    AllianceRoster roster(call.database);
    const auto id = AllianceOf(call);
    if (!id) return std::nullopt;
    auto alliance = roster.Alliance(*id);
    if (!alliance) return std::nullopt;
    return TitanBook(call, *id, std::move(*alliance));
}

void TitanBook::Settle(EndpointCall& call) {
    // Open has already advanced the titans, so storing them is all that is left.
    if (auto book = Open(call)) book->Save();
}

void TitanBook::Save() {
    // The rest of the record goes back as it was when the book was opened.
    m_Alliance["titansData"] = Engine::JsonSerializer::Write(m_Titans);
    AllianceRoster(m_Call.database).Store(m_Alliance);
}

std::vector<Engine::Ref<DatabaseReward>> TitanBook::BaseRewards(int rarity) {
    const Alliances::TitanDataRaw* titan = Titan(rarity);
    if (!titan) return {};
    const auto row = PlayerRecords::Find<TitanRewardSetsRow>(m_Call, "TitanRewardSets", titan->definition->rewardsId,
                                                             &TitanRewardSetsRow::id);
    // Without a row or a reward text there is nothing to share out; Finish then still stores a
    // reward for a contributor, with an empty list.
    if (!row || row->reward().empty()) return {};
    auto rewards = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(row->reward());
    if (!titan->element.empty()) GiveElement(rewards, titan->element);
    return rewards;
}

void TitanBook::GiveElement(std::vector<Engine::Ref<DatabaseReward>>& rewards, const std::string& element) {
    // An elemental card of the table is a template: the titan pays the card of its own element, the one its
    // members saw among its rewards while it was out.
    for (const Engine::Ref<DatabaseReward>& reward : rewards) {
        if (!reward || reward->type != RewardType::Card) continue;
        const auto card =
            PlayerRecords::Find<CardConfigRow>(m_Call, "CardConfig", reward->param, &CardConfigRow::cardId);
        // The rewards were parsed anew for this call, so adding the element changes these copies
        // and not the table.
        if (card && card->IsElementalCard()) reward->param += element;
    }
}

Alliances::TitanDataRaw* TitanBook::Titan(int rarity) {
    const auto found = m_Titans.titans.find(rarity);
    return found == m_Titans.titans.end() || !found->second ? nullptr : found->second.get();
}

int32_t TitanBook::allianceLevel() const { return AllianceRoster::LevelOf(m_Alliance); }

// liveTime is in minutes, the times are in seconds, and the last second counts: spawned at 1000
// with a liveTime of 60, the titan is alive at 4600 and no longer at 4601. A fight that holds off
// the escape does not keep it alive here.
bool TitanBook::IsAlive(const Alliances::TitanDataRaw& titan) const {
    const int64_t end = titan.spawnedTime + int64_t{60} * titan.definition->liveTime;
    return titan.spawnedTime >= 1 && titan.finishedTime == 0 && titan.actualHearts > 0 && m_Call.now <= end;
}

// Takes one titan as far as now allows, in the order of its life: rest, intel, hearts, end. Intel
// comes before hearts because it may spawn the titan in this same pass; such a spawn is stamped
// with now, so no generated hearts are due yet.
void TitanBook::Advance(int rarity, Alliances::TitanDataRaw& titan) {
    const auto& rules = *titan.definition;
    if (titan.finishedTime != 0) {
        const int64_t opens = titan.finishedTime + int64_t{60} * rules.respawnCoolDown;
        if (m_Call.now < opens) return;
        // The new cycle opens when the rest ended, not now, so the time nobody asked is made up.
        // Finished at 10000 with a cooldown of 30 minutes, it opens at 11800; a request at 15400
        // finds (15400 - 11800) / 1200 = 3 submissions due.
        Reopen(rarity, titan, opens);
    }
    // A titan above the alliance's level neither gathers intel nor spawns.
    if (IsOpen(titan) && Reached(titan)) GeneratedIntel(rarity, titan);
    if (titan.spawnedTime < 1) return;
    GeneratedHearts(rarity, titan);
    const int64_t end = titan.spawnedTime + int64_t{60} * rules.liveTime;
    // Hearts are looked at before time, so a titan whose last heart fell in a fight's overtime
    // counts as killed, not escaped.
    if (titan.actualHearts <= 0) {
        Finish(rarity, titan, true);
    } else if (m_Call.now > end && !FightUnderWay(rarity, titan, end)) {
        Finish(rarity, titan, false);
        // Finish stamps now; the rest has to run from the moment the titan's time ran out.
        titan.finishedTime = end;
        // A titan that escaped long ago may have rested already.
        Advance(rarity, titan);
    }
}

// Begins a cycle. The count of earlier spawns settles the titan's id and element, so both are
// known while the intel is still gathered and stay the same until the next cycle.
void TitanBook::Reopen(int rarity, Alliances::TitanDataRaw& titan, int64_t opened) {
    const int64_t spawns = Cycle(rarity, "spawns");
    titan.actualIntel = 0;
    titan.spawnedTime = 0;
    titan.finishedTime = 0;
    titan.firstSubmitTime = 0;
    titan.actualHearts = titan.definition->maxHearts;
    titan.titanId = TitanRarities::TitanId(rarity, spawns);
    titan.element = TitanRarities::Element(rarity, spawns);
    // The last cycle's shares must have been paid by now, since Finish works them out from these
    // rows.
    m_Call.database.Execute("DELETE FROM titan_given WHERE alliance = ? AND rarity = ?",
                            {m_AllianceId, std::to_string(rarity)});
    SetCycle(rarity, "opened", opened);
}

void TitanBook::GeneratedIntel(int rarity, Alliances::TitanDataRaw& titan) {
    const int64_t opened = Cycle(rarity, "opened");
    // Whole intervals since the opening, per member: 3000 seconds give 2 submissions. With a
    // submitIntel of 50, a member who has given 50 hands in one more to reach 100.
    const int64_t due = std::max<int64_t>(0, (m_Call.now - opened) / kGeneratedSubmitEvery);
    const int32_t each = titan.definition->submitIntel;
    for (const AllianceMember& member : AllianceRoster(m_Call.database).Members(m_AllianceId)) {
        if (member.generated.empty()) continue;
        // Given is read again each turn because AddIntel raises it. The loop also ends when
        // AddIntel spawns the titan, which leaves the remaining members nothing to hand in.
        while (IsOpen(titan) && Given(rarity, member.playerId, "intel") < due * each) {
            // Set before AddIntel, which would otherwise stamp now. At least one submission is due
            // here, so this time is not in the future.
            if (titan.firstSubmitTime == 0) titan.firstSubmitTime = opened + kGeneratedSubmitEvery;
            AddIntel(rarity, member.playerId, each);
        }
    }
}

void TitanBook::GeneratedHearts(int rarity, Alliances::TitanDataRaw& titan) {
    // Time past the titan's end earns no hearts, even while a fight holds off its escape.
    const int64_t end = std::min<int64_t>(m_Call.now, titan.spawnedTime + int64_t{60} * titan.definition->liveTime);
    const int32_t due = static_cast<int32_t>(std::min<int64_t>(
        std::max<int64_t>(0, (end - titan.spawnedTime) / kGeneratedHeartEvery), titan.definition->maxHeartsCap));
    for (const AllianceMember& member : AllianceRoster(m_Call.database).Members(m_AllianceId)) {
        if (member.generated.empty()) continue;
        // The smaller of what the member still owes and what may be taken. After 18000 seconds 2
        // hearts are due; a member who broke 1 breaks 1 more if the titan has 4 left, since 4 - 2
        // allows 2. With 2 or fewer left nothing is taken, so generated members do not finish a
        // titan.
        const int32_t more =
            std::min(due - Given(rarity, member.playerId, "hearts"), titan.actualHearts - kHeartsLeftToPlayers);
        if (more <= 0) continue;
        titan.actualHearts -= more;
        Give(rarity, member.playerId, "hearts", more);
    }
}

void TitanBook::AddIntel(int rarity, const std::string& playerId, int32_t intel) {
    // The rarity has to be one the book holds, as the pointer is not checked. The titan has to be
    // open as well: that is the caller's check, because meeting the requirement again would spawn
    // it again.
    Alliances::TitanDataRaw& titan = *Titan(rarity);
    if (titan.firstSubmitTime == 0) titan.firstSubmitTime = m_Call.now;
    titan.actualIntel += intel;
    Give(rarity, playerId, "intel", intel);
    if (titan.actualIntel >= titan.definition->requiredIntel) Spawn(rarity, titan);
}

int32_t TitanBook::BreakHearts(int rarity, const std::string& playerId, int32_t hearts) {
    Alliances::TitanDataRaw& titan = *Titan(rarity);
    if (titan.spawnedTime < 1 || titan.finishedTime != 0 || titan.actualHearts <= 0) return 0;
    // With 3 hearts left, a fight of 5 counts 3, and a negative number counts 0. The check above
    // keeps the upper bound over zero, as clamp needs.
    const int32_t counted = std::clamp(hearts, 0, titan.actualHearts);
    titan.actualHearts -= counted;
    if (counted > 0) Give(rarity, playerId, "hearts", counted);
    // A titan out of time escapes once its last fight has ended.
    Advance(rarity, titan);
    return counted;
}

bool TitanBook::FightUnderWay(int rarity, const Alliances::TitanDataRaw& titan, int64_t end) {
    // Bounds the wait for a fight that is never ended: with an end at 10000, the escape is held
    // off up to 11800 and no longer.
    if (m_Call.now > end + kFightOvertime) return false;
    return m_Call.database
               .Single(
                   "SELECT COUNT(*) FROM titan_fights WHERE alliance = ? AND rarity = ? AND spawned = ? AND started <= "
                   "?",
                   {m_AllianceId, std::to_string(rarity), std::to_string(titan.spawnedTime), std::to_string(end)})
               .value_or("0") != "0";
}

void TitanBook::StartFight(EndpointCall& call, const TitanFight& fight) {
    // This runs without a book, so the table may not be there yet.
    call.database.Execute(kCreateFights);
    call.database.Execute(
        "INSERT OR REPLACE INTO titan_fights (player, alliance, rarity, spawned, started) VALUES (?, ?, ?, ?, ?)",
        {call.playerId, fight.alliance, std::to_string(fight.rarity), std::to_string(fight.spawned),
         std::to_string(fight.started)});
}

// For late hearts to count, the book has to be opened before the fight is taken, as the row holds
// off the escape while the book advances. BreakHearts comes after, so that this fight no longer
// holds the titan.
std::optional<TitanFight> TitanBook::TakeFight(EndpointCall& call) {
    call.database.Execute(kCreateFights);
    const auto rows = call.database.Query(
        "SELECT alliance, rarity, spawned, started FROM titan_fights WHERE player = ?", {call.playerId});
    if (rows.empty()) return std::nullopt;
    call.database.Execute("DELETE FROM titan_fights WHERE player = ?", {call.playerId});
    const auto& row = rows.front();
    return TitanFight{row.at(0).value_or(""), std::stoi(row.at(1).value_or("-1")), std::stoll(row.at(2).value_or("0")),
                      std::stoll(row.at(3).value_or("0"))};
}

void TitanBook::Spawn(int rarity, Alliances::TitanDataRaw& titan) {
    titan.spawnedTime = m_Call.now;
    titan.finishedTime = 0;
    // The rules may have changed since the cycle opened, so the hearts are filled again from
    // today's definition.
    titan.actualHearts = titan.definition->maxHearts;
    // Counts for the next cycle: this titan keeps the id and element it was given on reopening.
    SetCycle(rarity, "spawns", Cycle(rarity, "spawns") + 1);
    News(kTitanSpawned, rarity);
}

// Ends the fight and stores a share with each contributing player, won or lost. The shares go into
// the players' records right away, without waiting for Save.
void TitanBook::Finish(int rarity, Alliances::TitanDataRaw& titan, bool killed) {
    titan.finishedTime = m_Call.now;
    const auto& rules = *titan.definition;
    const auto base = BaseRewards(rarity);
    AllianceRoster roster(m_Call.database);
    const auto rows = m_Call.database.Query(
        "SELECT player, intel, hearts FROM titan_given WHERE alliance = ? AND rarity = ? AND player NOT LIKE 'g%'",
        {m_AllianceId, std::to_string(rarity)});
    for (const auto& row : rows) {
        const std::string player = row.at(0).value_or("");
        const auto member = roster.MemberOf(player);
        // A contributor whom the roster no longer has as a member gets no share, and generated
        // members need none.
        if (!member || !member->generated.empty()) continue;
        const int32_t percent =
            TitanShares::Percent(rules.minRewardsPercent, std::stoi(row.at(1).value_or("0")), rules.requiredIntel,
                                 std::stoi(row.at(2).value_or("0")), rules.maxHeartsCap, rules.maxHearts);
        if (percent <= 0) continue;
        auto reward = Engine::New<Alliances::TitanReward>();
        reward->titanId = titan.titanId;
        // The percent becomes a factor, so 45 passes 0.45; each contributor gets rewards of his
        // own, made from the common base.
        for (const auto& each : base)
            if (each) reward->playerRewards.push_back(DatabaseReward::GetPercentReward(*each, percent / 100.0f));
        EditPlayer(m_Call, player, [&](Alliances::PlayerTitansDataRaw& titans) {
            auto& own = PlayerTitan(titans, rarity);
            // Won and lost shares are kept apart, so a kill does not touch an unclaimed share of
            // an escape.
            auto& pending = killed ? own.titanReward : own.titanFailedReward;
            // An unclaimed share of an earlier titan of this rarity is kept beside the new one.
            if (pending)
                reward->playerRewards.insert(reward->playerRewards.begin(), pending->playerRewards.begin(),
                                             pending->playerRewards.end());
            // The merged reward carries the newest titan's id: 2 unclaimed entries and 3 new ones
            // become 5 under that id, the old ones first.
            pending = reward;
        });
    }
    News(killed ? kTitanKilled : kTitanEscaped, rarity);
}

void TitanBook::News(int kind, int rarity) {
    Engine::Json extra = Engine::Json::Object();
    extra["tR"] = std::to_string(rarity);
    AllianceMembership::News(m_Call, m_AllianceId, kind, {}, {}, std::move(extra));
}

// Reads the whole section, changes its titans and writes it back at once, leaving the section's
// other keys alone. A copy of the section read before this call is out of date after it, and
// writing that copy would undo the edit.
void TitanBook::EditPlayer(EndpointCall& call, const std::string& playerId,
                           const std::function<void(Alliances::PlayerTitansDataRaw&)>& edit) {
    Engine::Json record = PlayerSections::Read(call.database, playerId, kSection).value_or(Engine::Json::Object());
    Alliances::PlayerTitansDataRaw titans;
    if (const Engine::Json* stored = record.Find("titansData"); stored && !stored->IsNull())
        Engine::JsonSerializer::ReadInto(*stored, titans);
    edit(titans);
    record["titansData"] = Engine::JsonSerializer::Write(titans);
    PlayerSections::Write(call.database, playerId, kSection, record);
}

int32_t TitanBook::HeartsOneFightBreaks(EndpointCall& call, int rarity) {
    // Without fight levels for the rarity, one fight may break the titan's full hearts.
    return TitanRarities::FightLevels(call.database, rarity).value_or(TitanRarities::Definition(rarity)->maxHearts);
}

void TitanBook::ForgetMember(EndpointCall& call, const std::string& playerId) {
    const auto stored = PlayerSections::Read(call.database, playerId, kSection);
    // A player without titan records is left as he is, so that leaving does not write an empty
    // one.
    if (!stored || stored->IsNull() || !stored->Find("titansData")) return;
    EditPlayer(call, playerId, [](Alliances::PlayerTitansDataRaw& titans) {
        for (auto& [rarity, own] : titans.titans) {
            if (!own) continue;
            // Starting from a new record resets whatever is not copied here; a field that should
            // outlast leaving has to be added to the two below.
            auto fresh = Engine::New<Alliances::PlayerTitanRarityDataRaw>();
            fresh->titanReward = own->titanReward;
            fresh->titanFailedReward = own->titanFailedReward;
            own = fresh;
        }
    });
}

void TitanBook::DescribeMember(EndpointCall& call, const AllianceMember& member, Engine::Json& record) {
    // A player's own record already holds his titans; those of a generated member exist only as
    // rows and are put together here.
    if (member.generated.empty()) return;
    call.database.Execute(kCreateGiven);
    Alliances::PlayerTitansDataRaw titans;
    for (const auto& row :
         call.database.Query("SELECT rarity, intel, hearts FROM titan_given WHERE player = ?", {member.playerId})) {
        auto& own = PlayerTitan(titans, std::stoi(row.at(0).value_or("0")));
        own.intel = std::stoi(row.at(1).value_or("0"));
        own.hearts = std::stoi(row.at(2).value_or("0"));
        // The table holds the running cycle only: what it gives counts for it.
        own.submittedTime = call.now;
        own.foughtTime = call.now;
    }
    record["titansData"] = Engine::JsonSerializer::Write(titans);
}

Alliances::PlayerTitanRarityDataRaw& TitanBook::PlayerTitan(Alliances::PlayerTitansDataRaw& titans, int rarity) {
    auto& titan = titans.titans[rarity];
    if (!titan) titan = Engine::New<Alliances::PlayerTitanRarityDataRaw>();
    return *titan;
}

// A column's name cannot be bound as a parameter, so it is joined into the statement. It has to
// stay one of the fixed names this class passes, "intel" or "hearts". A member without a row has
// given 0.
int32_t TitanBook::Given(int rarity, const std::string& playerId, const char* column) {
    const auto value = m_Call.database.Single(
        std::string("SELECT ") + column + " FROM titan_given WHERE alliance = ? AND rarity = ? AND player = ?",
        {m_AllianceId, std::to_string(rarity), playerId});
    return value ? std::stoi(*value) : 0;
}

void TitanBook::Give(int rarity, const std::string& playerId, const char* column, int32_t amount) {
    // Makes the row with zeros when it is missing and leaves an existing one alone, so the update
    // below has a row to add to.
    m_Call.database.Execute("INSERT OR IGNORE INTO titan_given (alliance, rarity, player) VALUES (?, ?, ?)",
                            {m_AllianceId, std::to_string(rarity), playerId});
    m_Call.database.Execute(std::string("UPDATE titan_given SET ") + column + " = " + column +
                                " + ? WHERE alliance = ? AND rarity = ? AND player = ?",
                            {std::to_string(amount), m_AllianceId, std::to_string(rarity), playerId});
}

int64_t TitanBook::Cycle(int rarity, const char* column) {
    const auto value =
        m_Call.database.Single(std::string("SELECT ") + column + " FROM titan_cycles WHERE alliance = ? AND rarity = ?",
                               {m_AllianceId, std::to_string(rarity)});
    // An alliance without a row has had no spawn, so its first titan is picked with a count of 0.
    return value ? std::stoll(*value) : 0;
}

void TitanBook::SetCycle(int rarity, const char* column, int64_t value) {
    // Replacing the row instead would reset its other column: setting opened must not lose the
    // count of spawns.
    m_Call.database.Execute("INSERT OR IGNORE INTO titan_cycles (alliance, rarity) VALUES (?, ?)",
                            {m_AllianceId, std::to_string(rarity)});
    m_Call.database.Execute(std::string("UPDATE titan_cycles SET ") + column + " = ? WHERE alliance = ? AND rarity = ?",
                            {std::to_string(value), m_AllianceId, std::to_string(rarity)});
}

}  // namespace Kelvo::Local
