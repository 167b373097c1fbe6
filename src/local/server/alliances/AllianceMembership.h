#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "game/model/tables/alliance/AllianceConstantsConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/alliances/AllianceRoster.h"

namespace Kelvo::Local {

/// The kinds of system message the server writes into an alliance's channel ("t").
namespace AllianceNews {
constexpr int Created = 1;
constexpr int ReachedLevel = 2;
constexpr int Joined = 3;
constexpr int Left = 4;
constexpr int Accepted = 5;
constexpr int Promoted = 6;
constexpr int Demoted = 7;
constexpr int Kicked = 8;
constexpr int AutoKicked = 10;
}  // namespace AllianceNews

/// The kinds of the hidden inbox messages that tell a game its membership changed ("type").
namespace AllianceInboxKind {
constexpr int Accepted = 1;
constexpr int Removed = 3;
}  // namespace AllianceInboxKind

/// What the alliance endpoints share: the player's own alliance record, other members as lists show them, the
/// alliance's tables and its system messages.
class AllianceMembership {
public:
    /// The player's alliance record as "getplayerdata" sends it: the stored one, with rank, join time, name and
    /// last action taken from the roster; stored again.
    static Engine::Json PlayerRecord(EndpointCall& call);
    /// Lays out the day's store slots in the record on the player's first request of a day.
    static void RefillStore(EndpointCall& call, Engine::Json& record);
    /// Stores the player's alliance record as changed.
    static void StoreRecord(EndpointCall& call, const Engine::Json& record);
    /// A member as "getallianceandmembers" lists it: "playerId", "alliancePlayerData", "totalPower".
    static Engine::Json MemberDetail(EndpointCall& call, const AllianceMember& member);
    /// A join request with its applicant as the officers see it: name, level, VIP level, portrait and power.
    static Engine::Json RequestDetail(EndpointCall& call, Engine::Json request);
    /// The player's alliance as "getplayerdata" sends it at the top level; null without one.
    static Engine::Json CurrentAlliance(EndpointCall& call);
    /// An operator's applicant: a player of that name and level, with no game of its own, asks to join the alliance
    /// the caller is in, as "requestjoinalliance" would. Its id, or none when the caller is in no alliance.
    static std::optional<std::string> AddApplicant(EndpointCall& call, const std::string& name, int32_t level);
    /// The name others read; "No Name" for a player who has not chosen one.
    static std::string PlayerName(EndpointCall& call, const std::string& playerId);

    /// A row of "AllianceConstantsConfig"; `fallback` when the server's sheet lacks it.
    static int Constant(EndpointCall& call, AllianceConstantsConfig::Ids id, int fallback);
    /// How many members an alliance with that much experience takes.
    static int Capacity(EndpointCall& call, int64_t experience);

    /// Writes a system message into the alliance's channel, relayed to its listeners. `subject` is the player the
    /// message is about; `by` the one who caused it, when another.
    static void News(EndpointCall& call, const std::string& allianceId, int kind, const std::string& subject,
                     const std::string& by = {}, Engine::Json extra = Engine::Json::Object());
    /// Makes the player a member of that rank: the row, the applications to other alliances withdrawn, and the level
    /// rewards claimed in an earlier alliance forgotten, since this alliance's levels are new to the player.
    static void Admit(EndpointCall& call, const std::string& allianceId, const std::string& playerId, int rank);
    /// Tells a running game of the player that another member took it in or removed it: a hidden inbox message of
    /// that kind naming the alliance in its "data", and the push that makes the game fetch its inbox.
    static void TellInbox(EndpointCall& call, const std::string& playerId, int kind, const std::string& allianceId);
    /// Ends a player's membership: the row, the subscriptions to the channel, and the lead handed on or the
    /// alliance dissolved when the player was its leader or last member.
    static void Remove(EndpointCall& call, const std::string& allianceId, const std::string& playerId);
    /// Dissolves the alliance: every member is removed as by a leave, keeping none of the alliance's points.
    static void Dissolve(EndpointCall& call, const std::string& allianceId);
    /// With the alliance's auto-kick on and the caller its leader, removes the players away for at least its auto-kick
    /// days (whole days since their last request), each with its system message. Never the caller, who is here.
    static void AutoKick(EndpointCall& call, const std::string& allianceId);
};

}  // namespace Kelvo::Local
