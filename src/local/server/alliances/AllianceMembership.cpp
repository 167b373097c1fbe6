#include "local/server/alliances/AllianceMembership.h"

#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/PortraitDataRaw.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"
#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceStoreStock.h"
#include "local/server/alliances/AllianceTeam.h"
#include "local/server/alliancetasks/AllianceTaskBook.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/events/AllianceEventPoints.h"
#include "local/server/inbox/ServerInbox.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/powerfight/PowerFightBook.h"
#include "local/server/titans/TitanBook.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "alliancePlayerData";

Engine::Json StartingRecord(const EndpointCall&) {
    Alliances::KelvoAlliancePlayerDataRaw record;
    record.titansData = Engine::New<Alliances::PlayerTitansDataRaw>();
    record.tasksData = Engine::New<Alliances::PlayerAllianceTasksDataRaw>();
    return RecordJson(record);
}

/// What others read of a player who has not chosen a name, as the player's own profile says it.
constexpr const char* kNoName = "No Name";

PlayerDetailDataRaw PlayerDetail(EndpointCall& call, const std::string& playerId) {
    PlayerDetailDataRaw player;
    if (auto stored = PlayerSections::Read(call.database, playerId, "player"))
        Engine::JsonSerializer::ReadInto(*stored, player);
    if (player.playerName.empty()) player.playerName = kNoName;
    return player;
}

/// The player's name, level and portrait as the sections hold them, for the records others read.
void Describe(EndpointCall& call, const std::string& playerId, Engine::Json& record) {
    const PlayerDetailDataRaw player = PlayerDetail(call, playerId);
    PortraitDataRaw portrait;
    portrait.selected = kFirstHero;
    if (auto stored = PlayerSections::Read(call.database, playerId, "portraitData"))
        Engine::JsonSerializer::ReadInto(*stored, portrait);
    record["playerName"] = player.playerName;
    record["playerLevel"] = static_cast<int64_t>(player.levelIndex);
    record["iconHeroId"] = portrait.selected;
}

/// The member's row goes, with the member's points in the alliance's events, fights and titans, and the member's
/// subscriptions to its channel.
void EndMembership(EndpointCall& call, AllianceRoster& roster, const std::string& allianceId,
                   const std::string& playerId) {
    roster.RemoveMember(playerId);
    AllianceEventPoints::ForgetMember(call, playerId);
    PowerFightBook::ForgetMember(call, playerId);
    TitanBook::ForgetMember(call, playerId);
    call.server.chat().EndSubscriptions(playerId, allianceId);
}

int VipLevelOf(EndpointCall& call, const std::string& playerId) {
    EndpointCall other{call.server, call.database, call.form, playerId, call.now};
    const auto row = VipLevel::Row(other);
    return row ? row->vipLevel() : 0;
}

}  // namespace

Engine::Json AllianceMembership::PlayerRecord(EndpointCall& call) {
    Engine::Json record = PlayerSections::ReadOrStart(call, kSection, StartingRecord);
    AllianceRoster roster(call.database);
    if (const auto member = roster.MemberOf(call.playerId)) {
        record["rank"] = static_cast<int64_t>(member->rank);
        record["joinedTs"] = member->joined;
    } else {
        record["rank"] = static_cast<int64_t>(AllianceRank::Member);
    }
    Describe(call, call.playerId, record);
    record["playerVIPLevel"] = static_cast<int64_t>(VipLevelOf(call, call.playerId));
    record["lastAction"] = call.now;
    // The day's applications start over on the server's day, so that the game, which counts them too, may apply again.
    const Engine::Json* day = record.Find("requestDay");
    if (!day || day->AsInt() != call.now / 86400) record["requestCount"] = static_cast<int64_t>(0);
    RefillStore(call, record);
    PlayerSections::Write(call.database, call.playerId, kSection, record);
    return record;
}

void AllianceMembership::RefillStore(EndpointCall& call, Engine::Json& record) {
    // The store is laid out afresh on the player's first request of a day, and its restocks and ads start over.
    if (!PlayerClock::StartsNewDay(call, "allianceStoreDay") && record.Find("slots")) return;
    record["slots"] = AllianceStoreStock::Slots();
    record["restockCount"] = static_cast<int64_t>(0);
    record["adCount"] = static_cast<int64_t>(0);
    record["shown"] = false;
}

void AllianceMembership::StoreRecord(EndpointCall& call, const Engine::Json& record) {
    PlayerSections::Write(call.database, call.playerId, kSection, record);
}

Engine::Json AllianceMembership::CurrentAlliance(EndpointCall& call) {
    AllianceRoster roster(call.database);
    const auto id = call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
    if (!id) return Engine::Json();
    return roster.Alliance(*id).value_or(Engine::Json());
}

std::optional<std::string> AllianceMembership::AddApplicant(EndpointCall& call, const std::string& name,
                                                            int32_t level) {
    const auto alliance = AllianceEventPoints::AllianceOf(call.database, call.playerId);
    if (!alliance) return std::nullopt;
    // Not decimal, so never the id of a player who signs in.
    const std::string applicant = "applicant-" + name;
    PlayerDetailDataRaw player;
    player.playerName = name;
    player.levelIndex = level - 1;
    PlayerSections::Write(call.database, applicant, "player", RecordJson(player));
    AllianceTeam::GiveStartingHeroes(call.database, applicant, player.levelIndex);
    // A player applies from its game, so it was last seen now.
    Engine::Json record = PlayerSections::Read(call.database, applicant, kSection).value_or(Engine::Json::Object());
    record["lastAction"] = call.now;
    PlayerSections::Write(call.database, applicant, kSection, record);
    AllianceRoster(call.database).AddRequest(*alliance, applicant, call.now);
    return applicant;
}

std::string AllianceMembership::PlayerName(EndpointCall& call, const std::string& playerId) {
    return PlayerDetail(call, playerId).playerName;
}

Engine::Json AllianceMembership::MemberDetail(EndpointCall& call, const AllianceMember& member) {
    Engine::Json record = Engine::Json::Object();
    if (!member.generated.empty()) {
        record = Engine::Json::Parse(member.generated);
        // A generated member was last seen a fixed while ago, so its absence reads the same at every look.
        const Engine::Json* away = record.Find("awaySeconds");
        record["lastAction"] = call.now - (away ? away->AsInt() : 0);
        record.Remove("awaySeconds");
    } else {
        if (auto stored = PlayerSections::Read(call.database, member.playerId, kSection)) record = *stored;
        Describe(call, member.playerId, record);
        record["playerVIPLevel"] = static_cast<int64_t>(VipLevelOf(call, member.playerId));
    }
    AllianceTeam team = AllianceTeam::Of(call.database, member);
    record["rank"] = static_cast<int64_t>(member.rank);
    record["joinedTs"] = member.joined;
    AllianceTaskBook::DescribeMember(call, member, record);
    TitanBook::DescribeMember(call, member, record);
    PowerFightBook::DescribeMember(call, member, record);
    // Other members' stores and titan states are theirs alone.
    record.Remove("slots");
    Engine::Json detail = Engine::Json::Object();
    detail["playerId"] = member.playerId;
    detail["alliancePlayerData"] = std::move(record);
    detail["heroes"] = std::move(team.heroes);
    detail["totalPower"] = team.power;
    return detail;
}

Engine::Json AllianceMembership::RequestDetail(EndpointCall& call, Engine::Json request) {
    const Engine::Json detail =
        MemberDetail(call, AllianceMember{request.Find("playerId")->AsString(), AllianceRank::Member, 0, {}});
    const Engine::Json& record = *detail.Find("alliancePlayerData");
    const auto copy = [&](const char* from, const char* to) {
        if (const Engine::Json* value = record.Find(from)) request[to] = *value;
    };
    copy("playerName", "playerName");
    copy("playerLevel", "playerLevel");
    copy("playerVIPLevel", "vipLevel");
    copy("iconHeroId", "heroId");
    request["heroPower"] = *detail.Find("totalPower");
    return request;
}

int AllianceMembership::Constant(EndpointCall& call, AllianceConstantsConfig::Ids id, int fallback) {
    const auto row = ServerTables(call.database).Row<AllianceConstantsConfig>(id);
    return row ? row->intValue() : fallback;
}

int AllianceMembership::Capacity(EndpointCall& call, int64_t experience) {
    const auto table = ServerTables(call.database).Get<AllianceLevelsConfig>("AllianceLevelsConfig");
    if (!table || table->rows.empty()) return 22;
    // A level starts at the sum of its own row and those before it, as the client counts.
    int64_t sum = 0;
    int members = table->rows.front()->members();
    for (const auto& row : table->rows) {
        sum += row->levelXP();
        if (experience < sum) break;
        members = row->members();
    }
    return members;
}

void AllianceMembership::News(EndpointCall& call, const std::string& allianceId, int kind, const std::string& subject,
                              const std::string& by, Engine::Json extra) {
    Engine::Json data = std::move(extra);
    data["t"] = std::to_string(kind);
    data["name"] = subject.empty() ? std::string() : PlayerName(call, subject);
    if (!by.empty()) {
        data["byId"] = by;
        data["byName"] = PlayerName(call, by);
    }
    call.server.chat().PostInside(call.database, allianceId, subject, data);
}

void AllianceMembership::Admit(EndpointCall& call, const std::string& allianceId, const std::string& playerId,
                               int rank) {
    AllianceRoster roster(call.database);
    roster.AddMember(allianceId, AllianceMember{playerId, rank, call.now, {}});
    roster.RemoveRequestsOf(playerId);
    if (auto record = PlayerSections::Read(call.database, playerId, kSection)) {
        record->Remove("claimedAllianceLevels");
        PlayerSections::Write(call.database, playerId, kSection, *record);
    }
}

void AllianceMembership::TellInbox(EndpointCall& call, const std::string& playerId, int kind,
                                   const std::string& allianceId) {
    DatabaseMessage message;
    message.type = kind;
    message.heroId = allianceId;
    // The game acts on it at once; a game that is not running reads the membership from its player data.
    message.expiration = call.now + 86400;
    ServerInbox::Post(call.database, playerId, std::move(message), call.now);
    call.server.chat().Push(playerId, 1);
}

void AllianceMembership::Dissolve(EndpointCall& call, const std::string& allianceId) {
    AllianceRoster roster(call.database);
    for (const AllianceMember& member : roster.Members(allianceId))
        EndMembership(call, roster, allianceId, member.playerId);
    roster.Remove(allianceId);
}

void AllianceMembership::Remove(EndpointCall& call, const std::string& allianceId, const std::string& playerId) {
    AllianceRoster roster(call.database);
    const auto member = roster.MemberOf(playerId);
    EndMembership(call, roster, allianceId, playerId);
    const auto members = roster.Members(allianceId);
    if (members.empty()) {
        roster.Remove(allianceId);
        return;
    }
    // The generated alliances a lone player browses stay when the player leaves; the lead passes among players.
    std::vector<AllianceMember> rest;
    for (const AllianceMember& other : members)
        if (other.generated.empty()) rest.push_back(other);
    if (!rest.empty() && member && member->rank == AllianceRank::Leader) {
        // Members come highest rank first, then longest in: the lead goes to the first of them.
        roster.SetRank(rest.front().playerId, AllianceRank::Leader);
        News(call, allianceId, AllianceNews::Promoted, rest.front().playerId, {}, [] {
            Engine::Json rank = Engine::Json::Object();
            rank["r"] = std::to_string(AllianceRank::Leader);
            return rank;
        }());
    }
}

void AllianceMembership::AutoKick(EndpointCall& call, const std::string& allianceId) {
    AllianceRoster roster(call.database);
    const auto alliance = roster.Alliance(allianceId);
    const Engine::Json* on = alliance ? alliance->Find("autoKick") : nullptr;
    if (!on || !on->AsBool()) return;
    // The leader's own look at the alliance runs it; nobody else decides when the others are removed.
    const auto caller = roster.MemberOf(call.playerId);
    const auto callersAlliance =
        call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
    if (!caller || caller->rank != AllianceRank::Leader || callersAlliance != allianceId) return;
    const Engine::Json* days = alliance->Find("autoKickDays");
    const int64_t limit = days ? days->AsInt() : Constant(call, AllianceConstantsConfig::Ids::minAutoKickDays, 14);
    for (const AllianceMember& member : roster.Members(allianceId)) {
        // A generated member's absence is made up; only players are removed.
        if (!member.generated.empty() || member.playerId == call.playerId) continue;
        const auto stored = PlayerSections::Read(call.database, member.playerId, kSection);
        const Engine::Json* last = stored ? stored->Find("lastAction") : nullptr;
        const int64_t since = last ? last->AsInt() : member.joined;
        if ((call.now - since) / 86400 < limit) continue;
        News(call, allianceId, AllianceNews::AutoKicked, member.playerId);
        Remove(call, allianceId, member.playerId);
        TellInbox(call, member.playerId, AllianceInboxKind::Removed, allianceId);
    }
}

}  // namespace Kelvo::Local
