#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

class GameServer;

/// One request as an endpoint or a command handles it, inside the request's transaction.
struct EndpointCall {
    GameServer& server;
    GameDatabase& database;
    const Engine::HttpFields& form;
    /// Empty for endpoints that need no session.
    std::string playerId;
    /// Seconds since 1970 on the server's clock, which tests and scenarios may move.
    int64_t now = 0;
    /// When an earlier request of the player last carried their command batches (0: none did). Such a request
    /// carries every batch the device holds, so a command that arrives after it was made after it: a command
    /// that arrives late is late only by how long the device was away since then, whatever its own clock says.
    int64_t batchesDeliveredAt = 0;
    /// Members added to the reply's envelope.
    Engine::Json reply = Engine::Json::Object();
    /// Members of `reply` whose JSON text is already written; the envelope takes the text in place of the value.
    /// A large part that many replies share, as the build's sheets, is so written once and not taken apart.
    std::map<std::string, std::string> writtenReply = {};
    /// The sections whose records this call stored; a reply refills those it had read before.
    std::set<std::string> storedSections = {};

    /// A form field's value; empty when absent.
    std::string Field(std::string_view name) const;
    bool Has(std::string_view name) const;
};

/// Result codes the local server answers with.
namespace ResultCode {
constexpr int Success = 1;
constexpr int AccountUsedOnOtherDevice = 1020;
constexpr int BadToken = 3000;
constexpr int OldClientVersion = 3001;
constexpr int UnknownPlayer = 4093;
constexpr int BadRequest = 4000;
constexpr int UnknownEndpoint = 4004;
constexpr int PlayerBanned = 4079;
constexpr int Maintenance = 4156;
constexpr int ServerFault = 5000;
}  // namespace ResultCode

/// The endpoints and buffered commands that the server's features register, each from its own file.
class ServerEndpoints {
public:
    /// Gives the result code; members of the reply go into `call.reply`.
    using Endpoint = std::function<int(EndpointCall& call)>;
    /// Applies one buffered command with its form fields; gives its result code.
    using Command = std::function<int(EndpointCall& call, const Engine::Json& fields)>;
    /// Adds a player section to the player data of "getplayerdata".
    using Section = std::function<void(EndpointCall& call, Engine::Json& playerData)>;
    /// Adds members of a player-data reply beside "playerData", as the arena's definition.
    using ReplyPart = std::function<void(EndpointCall& call)>;

    struct Entry {
        Endpoint run;
        bool needsToken = true;
        bool appliesBuffers = true;
    };

    static void AddEndpoint(std::string id, Endpoint run, bool needsToken = true, bool appliesBuffers = true);
    static void AddCommand(std::string id, Command run);
    /// A section of the player-data reply; one that only `reads` its stored record is read again when a later
    /// section's amend (a new day resting the heroes) stored it during the same reply.
    static void AddSection(std::string name, Section fill, bool reads = false);
    static const Entry* FindEndpoint(std::string_view id);
    static const Command* FindCommand(std::string_view id);
    /// Every section in the order of registration.
    static void FillSections(EndpointCall& call, Engine::Json& playerData);
    /// The named sections only, in the order of registration.
    static void FillSections(EndpointCall& call, Engine::Json& playerData, const std::set<std::string>& names);
    static void AddReplyPart(ReplyPart fill);
    /// Every reply part, into `call.reply`, in the order of registration.
    static void FillReplyParts(EndpointCall& call);

private:
    static void FillWanted(EndpointCall& call, Engine::Json& playerData,
                           const std::function<bool(const std::string&)>& wanted);
};

/// Registers an endpoint at program start, from the file that implements it.
struct EndpointRegistration {
    EndpointRegistration(std::string id, ServerEndpoints::Endpoint run, bool needsToken = true,
                         bool appliesBuffers = true) {
        ServerEndpoints::AddEndpoint(std::move(id), std::move(run), needsToken, appliesBuffers);
    }
};

}  // namespace Kelvo::Local
