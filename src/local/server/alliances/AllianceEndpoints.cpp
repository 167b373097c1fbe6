/*
 * Handles the alliance calls of a player: each handler reads the form, checks it against the
 * database and the server's constants, and returns a result code, with any data placed in
 * call.reply. Handlers for players outside an alliance first turn away those who have one, while
 * most handlers for members go through AsMember, which checks membership and rank before running
 * their work. Checks come before writes, so a refusal seldom leaves anything changed. Membership
 * changes are carried out by AllianceMembership and the roster, and the registrations at the end
 * tie the handlers to their endpoint names.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceFields.h"
#include "local/server/alliances/AllianceForm.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/alliances/AllianceTeam.h"
#include "local/server/alliances/GeneratedAlliances.h"
#include "local/server/alliancetasks/AllianceTaskBook.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/powerfight/PowerFightBook.h"
#include "local/server/powerfight/PowerFightRivals.h"
#include "local/server/titans/TitanBook.h"

// Founding, finding, joining and leaving alliances, and the reads of an alliance and its members. The server
// decides every rule: ranks, room, prices and names; the form only asks.
namespace Kelvo::Local {

namespace {

using Ids = AllianceConstantsConfig::Ids;

namespace Code = AllianceCode;
/// A whole number of the form; -1 for anything else.
int FormNumber(const EndpointCall& call, std::string_view field) {
    // Text that is no number and a field holding "-1" look the same to the caller, so use this
    // only where -1 is refused or harmless.
    return AllianceForm::Number(call, field).value_or(-1);
}

// Gives the alliance's id alone, or nothing for a player in no alliance. Comparing the result with
// an id is therefore also false for a player without one.
std::optional<std::string> AllianceOf(EndpointCall& call, const std::string& playerId) {
    return call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {playerId});
}

/// Refuses a player already in an alliance, naming it as the client shows.
int RefuseMember(EndpointCall& call, AllianceRoster& roster) {
    // The details stay an empty object if the alliance's record can't be found; the code returned
    // is the same.
    Engine::Json details = Engine::Json::Object();
    if (auto id = AllianceOf(call, call.playerId))
        if (auto own = roster.Alliance(*id)) details["allianceName"] = own->Find("name")->AsString();
    call.reply["d"] = std::move(details);
    return Code::AlreadyInAlliance;
}

/// Brings the alliance's titan fight, tasks and power fight up to the call's time, so that a reply showing the
/// alliance shows them settled.
void SettleActivities(EndpointCall& call) {
    TitanBook::Settle(call);
    AllianceTaskBook::Settle(call);
    PowerFightBook::Settle(call);
}

/// The reply members of a membership change: the player's record and the alliance.
int AnswerMembership(EndpointCall& call, AllianceRoster& roster, const std::string& allianceId, const char* recordKey) {
    // Settling has to come before the two reads below, or the reply would carry the state from
    // before it. The alliance must already be stored, since its record is dereferenced without a
    // check.
    SettleActivities(call);
    call.reply[recordKey] = AllianceMembership::PlayerRecord(call);
    call.reply["alliance"] = *roster.Alliance(allianceId);
    return ResultCode::Success;
}

// Checks the form, the name and the price in turn, then takes the payment, stores the alliance and
// admits the founder as leader. Everything that can refuse the call stands before the wallet is
// written, so a refused founding costs nothing.
int CreateAlliance(EndpointCall& call) {
    AllianceRoster roster(call.database);
    if (roster.MemberOf(call.playerId)) return RefuseMember(call, roster);
    const std::string name = call.Field("name");
    const std::string tag = call.Field("tag");
    const std::string message = call.Field("recruitMessage");
    const std::string country = call.Field("language");
    // An empty icon field means emblem 1, but a filled one that is no valid emblem leaves this
    // empty and the founding is refused.
    const auto emblem = call.Field("icon").empty() ? std::optional<int>(1) : AllianceFields::Emblem(call, "icon");
    // The record takes only what the settings would accept later.
    if (!AllianceFields::NameFits(call, name, tag) || !AllianceFields::MessageFits(call, message) || !emblem ||
        (!country.empty() && !AllianceFields::CountryFits(country)))
        return Code::BadInput;
    if (roster.NameTaken(name)) return Code::NameTaken;
    // The prices are the server's; a form that states others is refused before anything is spent.
    const int hard = AllianceMembership::Constant(call, Ids::createGoldCost, 200);
    const int soft = AllianceMembership::Constant(call, Ids::createBucksCost, 0);
    // The soft price is used only if the form names it and the server asks more than 0; in every
    // other case the hard price applies, even if the form has a softPrice field.
    const bool paysSoft = call.Has("softPrice") && soft > 0;
    // The conditional binds more loosely than &&, so "hard > 0" belongs to the hard branch alone.
    // With a hard price of 200, a form stating 150 or nothing is refused; with a price of 0, the
    // hardPrice field is not held against the player.
    if (paysSoft ? FormNumber(call, "softPrice") != soft : FormNumber(call, "hardPrice") != hard && hard > 0)
        return ResultCode::BadRequest;
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    // A wallet holding exactly the price passes and ends at 0.
    if (paysSoft ? wallet.record.soft < soft : wallet.record.hard < hard) return ResultCode::BadRequest;
    (paysSoft ? wallet.record.soft : wallet.record.hard) -= paysSoft ? soft : hard;
    wallet.Write();

    Engine::Json alliance = Engine::Json::Object();
    alliance["id"] = AllianceRoster::NewId();
    alliance["name"] = name;
    alliance["nameChanges"] = static_cast<int64_t>(0);
    alliance["tag"] = tag;
    // Every alliance starts at the first level, reached at its founding.
    alliance["lvls"] = Engine::Json::Object();
    // The key is the level's number as text, the same form AllianceExperience::Add looks up, so
    // level 1 is not stamped a second time when experience arrives.
    alliance["lvls"]["1"] = call.now;
    alliance["xp"] = static_cast<int64_t>(0);
    // Kept as text, because the leaderboard's reader takes the icon only from a string value.
    alliance["icon"] = std::to_string(*emblem);
    alliance["country"] = country;
    alliance["recruitMessage"] = message;
    alliance["recruitMessageChanges"] = static_cast<int64_t>(0);
    // Only the exact text "True" turns this on; "true" or "1" leaves it off.
    alliance["autoJoin"] = call.Field("autoJoin") == "True";
    // A missing or malformed threshold reads as -1 and is raised to 0, as is any negative one.
    alliance["autoJoinThreshold"] = static_cast<int64_t>(std::max(0, FormNumber(call, "autoJoinThreshold")));
    alliance["autoKick"] = false;
    alliance["autoKickDays"] = static_cast<int64_t>(AllianceMembership::Constant(call, Ids::minAutoKickDays, 14));
    // The record is stored before the founder is admitted, and AnswerMembership later reads it
    // back from the roster by its id.
    roster.Store(alliance);
    const std::string id = alliance.Find("id")->AsString();
    AllianceMembership::Admit(call, id, call.playerId, AllianceRank::Leader);
    AllianceMembership::News(call, id, AllianceNews::Created, call.playerId);
    return AnswerMembership(call, roster, id, "alliancePlayerData");
}

// Finds alliances by name and country, then filters them by how they admit players. Join type 1
// keeps those open to all who qualify, 2 keeps those that take requests, and any other number, 3
// for a missing field included, keeps both.
int SearchAlliance(EndpointCall& call) {
    AllianceRoster roster(call.database);
    GeneratedAlliances::EnsureSome(call, roster);
    const int joinType = call.Has("joinType") ? FormNumber(call, "joinType") : 3;
    Engine::Json found = Engine::Json::Array();
    // The join type is applied to what the search returned, so the reply can hold fewer than 20
    // alliances even if more of the wanted kind exist.
    for (Engine::Json& alliance : roster.Search(call.Field("allianceName"), call.Field("country"), 50)) {
        const bool now = alliance.Find("autoJoin")->AsBool();
        if ((joinType == 1 && !now) || (joinType == 2 && now)) continue;
        if (found.size() < 20) found.Add(std::move(alliance));
    }
    call.reply["alliances"] = std::move(found);
    return ResultCode::Success;
}

/// How long a join request stays open, in seconds.
int64_t RequestLifetime(EndpointCall& call) {
    // The first factor is 64 bits wide, so the product is too; 7 days give 604800 seconds.
    return int64_t{86400} * AllianceMembership::Constant(call, Ids::joinRequestExpireDays, 7);
}

/// Whether the alliance has room for one more.
bool HasRoom(EndpointCall& call, AllianceRoster& roster, const Engine::Json& alliance) {
    // The capacity follows from the alliance's experience, so the same member count may be full
    // now and have room after a level. A count equal to the capacity is already full.
    const auto count = static_cast<int>(roster.Members(alliance.Find("id")->AsString()).size());
    return count < AllianceMembership::Capacity(call, alliance.Find("xp")->AsInt());
}

// Admits the caller at once, without a request. The alliance must exist, have automatic joining
// on, ask no more power than the player has, and have room, checked in that order.
int JoinAlliance(EndpointCall& call) {
    AllianceRoster roster(call.database);
    if (roster.MemberOf(call.playerId)) return RefuseMember(call, roster);
    const std::string id = call.Field("allianceId");
    const auto alliance = roster.Alliance(id);
    if (!alliance) return Code::BadInput;
    if (!alliance->Find("autoJoin")->AsBool()) return Code::BadInput;
    // Only a player as strong as the alliance asks joins at once, by the power the server keeps; a weaker one
    // applies instead, as the game offers.
    const Engine::Json* threshold = alliance->Find("autoJoinThreshold");
    // A record without a threshold asks for no power at all. With a threshold of 5000, a power of
    // 4999 is refused and 5000 gets in.
    if (threshold && AllianceTeam::PlayerPower(call.database, call.playerId) < threshold->AsInt())
        return Code::BadInput;
    if (!HasRoom(call, roster, *alliance)) return Code::Full;
    AllianceMembership::Admit(call, id, call.playerId, AllianceRank::Member);
    AllianceMembership::News(call, id, AllianceNews::Joined, call.playerId);
    return AnswerMembership(call, roster, id, "playerData");
}

// Files a request for the alliance's officers in charge to answer, and counts it against the
// player's daily limit. The count and its day are kept in the player's own alliance record, so
// they span requests to different alliances.
int RequestJoinAlliance(EndpointCall& call) {
    AllianceRoster roster(call.database);
    if (roster.MemberOf(call.playerId)) return RefuseMember(call, roster);
    const std::string id = call.Field("allianceId");
    const auto alliance = roster.Alliance(id);
    if (!alliance) return Code::BadInput;
    Engine::Json record = AllianceMembership::PlayerRecord(call);
    const int limit = AllianceMembership::Constant(call, Ids::joinRequestDailyLimit, 10);
    // Whole days since the epoch, so the count starts anew when the day number changes and not 24
    // hours after the first request.
    const int64_t today = call.now / 86400;
    const Engine::Json* day = record.Find("requestDay");
    int64_t count = record.Find("requestCount") ? record.Find("requestCount")->AsInt() : 0;
    // A count from another day, or one with no day beside it, is worth nothing today.
    if (!day || day->AsInt() != today) count = 0;
    // With a limit of 10, a stored count of 9 lets the tenth request through and stores 10; the
    // next one is refused until the day changes.
    if (count >= limit) return Code::RequestsLocked;
    roster.AddRequest(id, call.playerId, call.now);
    record["requestCount"] = count + 1;
    record["requestDay"] = today;
    PlayerSections::Write(call.database, call.playerId, "alliancePlayerData", record);
    return ResultCode::Success;
}

/// The work of a member of at least `minimum` rank in the alliance the form names, with that alliance's id; 4103
/// for a caller not in it, 4104 for a lower rank.
using MemberWork = std::function<int(AllianceRoster& roster, const AllianceMember& caller, const std::string& id)>;
// Membership is tested before rank, so a caller from another alliance gets NotInAlliance whatever
// their rank there. The work receives an id already shown to be the caller's own alliance.
int AsMember(EndpointCall& call, int minimum, const MemberWork& work) {
    AllianceRoster roster(call.database);
    const std::string id = call.Field("allianceId");
    if (AllianceOf(call, call.playerId) != id) return Code::NotInAlliance;
    // Dereferenced below without a check, relying on the membership row that AllianceOf has just
    // found.
    const auto caller = roster.MemberOf(call.playerId);
    if (caller->rank < minimum) return Code::RankTooLow;
    return work(roster, *caller, id);
}

int AddPlayerToAlliance(EndpointCall& call) {
    return AsMember(call, AllianceRank::Deputy,
                    [&](AllianceRoster& roster, const AllianceMember&, const std::string& id) {
                        const std::string applicant = call.Field("playerId");
                        // The request must still be open: one past its lifetime counts as none,
                        // and nobody can be admitted without having asked.
                        if (!roster.HasRequest(id, applicant, call.now, RequestLifetime(call))) return Code::NotAMember;
                        // The applicant may have joined an alliance since asking. The request can
                        // no longer be granted then, so it is dropped before the refusal.
                        if (AllianceOf(call, applicant)) {
                            roster.RemoveRequest(id, applicant);
                            return Code::JoinedElsewhere;
                        }
                        // A full alliance leaves the request in place, so it can be accepted later
                        // if room appears before it expires.
                        if (!HasRoom(call, roster, *roster.Alliance(id))) return Code::Full;
                        AllianceMembership::Admit(call, id, applicant, AllianceRank::Member);
                        AllianceMembership::News(call, id, AllianceNews::Accepted, applicant, call.playerId);
                        AllianceMembership::TellInbox(call, applicant, AllianceInboxKind::Accepted, id);
                        return ResultCode::Success;
                    });
}

int DeclineJoinRequest(EndpointCall& call) {
    return AsMember(call, AllianceRank::Deputy,
                    [&](AllianceRoster& roster, const AllianceMember&, const std::string& id) {
                        roster.RemoveRequest(id, call.Field("playerId"));
                        return ResultCode::Success;
                    });
}

int LeaveAlliance(EndpointCall& call) {
    return AsMember(call, AllianceRank::Member, [&](AllianceRoster&, const AllianceMember&, const std::string& id) {
        AllianceMembership::News(call, id, AllianceNews::Left, call.playerId);
        AllianceMembership::Remove(call, id, call.playerId);
        return ResultCode::Success;
    });
}

int DissoluteAlliance(EndpointCall& call) {
    return AsMember(call, AllianceRank::Leader, [&](AllianceRoster&, const AllianceMember&, const std::string& id) {
        AllianceMembership::Dissolve(call, id);
        return ResultCode::Success;
    });
}

/// Whether a rank may act on a member of another: only above them, and never on oneself.
bool Outranks(const AllianceMember& actor, const AllianceMember& target) {
    // Equal ranks never outrank each other, so two deputies can't act on one another.
    return actor.playerId != target.playerId && actor.rank > target.rank;
}

/// Moving a member between two ranks needs a rank above both; the leader alone hands the lead to a deputy.
bool MayRank(const AllianceMember& actor, const AllianceMember& target, int rank) {
    // The handover needs its own rule: no rank lies above Leader, so the general test below could
    // never allow it.
    if (rank == AllianceRank::Leader)
        return actor.rank == AllianceRank::Leader && target.rank == AllianceRank::Deputy &&
               actor.playerId != target.playerId;
    // The new rank counts as well as the old one: a deputy can't raise a member to deputy, since
    // the actor's rank must exceed the rank given.
    return Outranks(actor, target) && actor.rank > std::max(rank, target.rank);
}

int KickPlayer(EndpointCall& call) {
    return AsMember(call, AllianceRank::Officer,
                    [&](AllianceRoster& roster, const AllianceMember& caller, const std::string& id) {
                        const std::string target = call.Field("playerId");
                        // This also refuses players in no alliance, which matters because the
                        // membership read on the next line is dereferenced unchecked.
                        if (AllianceOf(call, target) != id) return Code::NotAMember;
                        if (!Outranks(caller, *roster.MemberOf(target))) return Code::RankTooLow;
                        AllianceMembership::News(call, id, AllianceNews::Kicked, target, call.playerId);
                        AllianceMembership::Remove(call, id, target);
                        AllianceMembership::TellInbox(call, target, AllianceInboxKind::Removed, id);
                        return ResultCode::Success;
                    });
}

int CountOfRank(AllianceRoster& roster, const std::string& id, int rank) {
    const auto members = roster.Members(id);
    return static_cast<int>(
        std::count_if(members.begin(), members.end(), [&](const auto& m) { return m.rank == rank; }));
}

// Promotes or demotes a member by one rank, or hands over the lead. The caller needs only
// membership to get in; MayRank then decides from both players' ranks and the rank asked for.
int UpdateRank(EndpointCall& call) {
    return AsMember(
        call, AllianceRank::Member, [&](AllianceRoster& roster, const AllianceMember& caller, const std::string& id) {
            const std::string target = call.Field("playerId");
            const int rank = FormNumber(call, "rank");
            if (rank < AllianceRank::Member || rank > AllianceRank::Leader) return Code::BadInput;
            if (AllianceOf(call, target) != id) return Code::NotAMember;
            const auto member = roster.MemberOf(target);
            if (!member || rank == member->rank) return Code::BadInput;
            if (!MayRank(caller, *member, rank)) return Code::RankTooLow;
            // A promotion or a demotion moves one rank.
            if (std::abs(rank - member->rank) != 1) return Code::BadInput;
            // The limit is tested before the change, so the count leaves the candidate out: with a
            // limit of 4, three officers allow a promotion and four refuse it. A demotion into the
            // rank is not counted against it.
            if (rank == AllianceRank::Officer && rank > member->rank &&
                CountOfRank(roster, id, AllianceRank::Officer) >=
                    AllianceMembership::Constant(call, Ids::maxOfficers, 4))
                return Code::TooManyOfficers;
            if (rank == AllianceRank::Deputy && rank > member->rank &&
                CountOfRank(roster, id, AllianceRank::Deputy) >=
                    AllianceMembership::Constant(call, Ids::maxDeputies, 2))
                return Code::TooManyDeputies;
            roster.SetRank(target, rank);
            // An alliance has one leader: the one who handed the lead on steps down.
            if (rank == AllianceRank::Leader) roster.SetRank(call.playerId, AllianceRank::Deputy);
            Engine::Json extra = Engine::Json::Object();
            extra["r"] = std::to_string(rank);
            // The direction is told by comparing with the rank read before SetRank; reading the
            // member again first would make the two equal and every change a demotion.
            AllianceMembership::News(call, id, rank > member->rank ? AllianceNews::Promoted : AllianceNews::Demoted,
                                     target, call.playerId, std::move(extra));
            return ResultCode::Success;
        });
}

int GetAllianceAndPlayerData(EndpointCall& call) {
    SettleActivities(call);
    // Built before AllianceOf runs, because the roster's constructor makes the tables that the
    // query reads.
    AllianceRoster roster(call.database);
    const auto id = AllianceOf(call, call.playerId);
    // Runs before the alliance and the player's record are read, so the reply reflects any member
    // it removes.
    if (id) AllianceMembership::AutoKick(call, *id);
    call.reply["alliance"] = id ? *roster.Alliance(*id) : Engine::Json();
    Engine::Json playerData = Engine::Json::Object();
    playerData["playerId"] = call.playerId;
    playerData["alliancePlayerData"] = AllianceMembership::PlayerRecord(call);
    call.reply["playerData"] = std::move(playerData);
    return ResultCode::Success;
}

// Shows any alliance by its id, not just the caller's own. The roster is tried first and the power
// fight's rivals second; an id known to neither is bad input.
int GetAllianceAndMembers(EndpointCall& call) {
    SettleActivities(call);
    AllianceRoster roster(call.database);
    const std::string id = call.Field("allianceId");
    AllianceMembership::AutoKick(call, id);
    auto alliance = roster.Alliance(id);
    std::vector<AllianceMember> listed;
    if (alliance) {
        listed = roster.Members(id);
    } else if (auto rival = PowerFightRivals::Find(call, id)) {
        // A rival of the power fight's boards has a page as any alliance has, made up as its row is.
        alliance = std::move(rival->alliance);
        listed = std::move(rival->members);
    } else {
        return Code::BadInput;
    }
    AllianceMembership::PlayerRecord(call);
    Engine::Json members = Engine::Json::Array();
    for (const AllianceMember& member : listed) members.Add(AllianceMembership::MemberDetail(call, member));
    call.reply["alliance"] = *alliance;
    call.reply["allianceMembers"] = std::move(members);
    return ResultCode::Success;
}

int GetJoinRequests(EndpointCall& call) {
    return AsMember(call, AllianceRank::Deputy,
                    [&](AllianceRoster& roster, const AllianceMember&, const std::string& id) {
                        Engine::Json requests = Engine::Json::Array();
                        // Uses the same lifetime as AddPlayerToAlliance, so a request is listed
                        // for as long as it can be accepted.
                        for (Engine::Json& request : roster.Requests(id, call.now, RequestLifetime(call)))
                            requests.Add(AllianceMembership::RequestDetail(call, std::move(request)));
                        call.reply["allianceJoinRequests"] = std::move(requests);
                        return ResultCode::Success;
                    });
}

// These objects are constructed during static initialisation, each pairing an endpoint's name with
// its handler. A new handler needs an entry of its own here.
const EndpointRegistration createAlliance("createalliance", CreateAlliance);
const EndpointRegistration searchAlliance("searchalliance", SearchAlliance);
const EndpointRegistration joinAlliance("joinalliance", JoinAlliance);
const EndpointRegistration requestJoinAlliance("requestjoinalliance", RequestJoinAlliance);
const EndpointRegistration addPlayerToAlliance("addplayertoalliance", AddPlayerToAlliance);
const EndpointRegistration declineJoinRequest("declinejoinalliancerequest", DeclineJoinRequest);
const EndpointRegistration leaveAlliance("leavealliance", LeaveAlliance);
const EndpointRegistration dissoluteAlliance("dissolutealliance", DissoluteAlliance);
const EndpointRegistration kickPlayer("kickplayerfromalliance", KickPlayer);
const EndpointRegistration updateRank("updateallianceplayerrank", UpdateRank);
const EndpointRegistration getAllianceAndPlayerData("getallianceandplayerdata", GetAllianceAndPlayerData);
const EndpointRegistration getAllianceAndMembers("getallianceandmembers", GetAllianceAndMembers);
const EndpointRegistration getJoinRequests("getalliancejoinrequests", GetJoinRequests);

}  // namespace

}  // namespace Kelvo::Local
