#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "local/server/ServerEndpoints.h"
#include "local/server/host/FormHost.h"
#include "local/server/socket/ChatHub.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

/// What the server is configured with; secrets are settings, never literals of the code that checks them.
struct GameServerSettings {
    std::filesystem::path databaseFile = ":memory:";
    /// The client API version it serves, as in the request path ("0-1-0").
    std::string version = "0.1.0";
    /// The registration pass every client sends.
    std::string registrationPass = "tenmokul";
    /// Signs and checks the account service's identity tokens.
    std::string identityKey;
};

/// The local game server: real HTTP on loopback, state in SQLite, one transaction per request. It routes POST
/// /<version>/<id> to the registered endpoints, checks the session token, applies buffered commands once each,
/// answers a repeated request id with its stored reply, and can be made to fail.
class GameServer {
public:
    explicit GameServer(GameServerSettings settings);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool Start(uint16_t port = 0);
    void Stop();
    std::string address() const { return m_Host.address(); }
    const GameServerSettings& settings() const { return m_Settings; }
    /// The server the scenario steps act on: the last one started, none once stopped.
    static GameServer* Current();

    /// Answers one request; the HTTP side calls it on its threads.
    FormReply Handle(const FormPost& post);
    /// Serves the push channel of a connection whose handshake names a signed-in player; refuses any other.
    std::optional<FormReply> Upgrade(int connection, const FormPost& post);
    /// Sends a command code to the player's open push channels; gives how many heard it.
    int PushCommand(const std::string& playerId, int32_t command) { return m_Chat.Push(playerId, command); }
    ChatHub& chat() { return m_Chat; }

    // Failures a scenario can force.
    void Fail(const std::string& endpoint, int code);
    /// An outage: requests get no reply and push channels drop, until `Up`.
    void Down();
    void Up();
    /// The next request to the endpoint is processed, but its reply never arrives.
    void LoseReply(const std::string& endpoint);
    /// Moves the server's clock.
    void AddSeconds(int64_t seconds) { m_ClockOffset += seconds; }
    int64_t now() const;
    int64_t nowMilliseconds() const;

    /// A new session for the player, replacing the one before; gives the token, of which only a digest is kept.
    std::string OpenSession(GameDatabase& database, const std::string& playerId);

private:
    static constexpr std::string_view kLogUpload = "sendfilelogs/";
    static constexpr size_t kMaxLogSize = 2 * 1024 * 1024;

    FormReply Route(const FormPost& post, const std::string& endpoint);
    FormReply StoreLog(const std::string& player, const std::string& body);
    FormReply Process(const std::string& endpoint, const ServerEndpoints::Entry& entry, const Engine::HttpFields& form);
    /// 1 with the player's id, or the code that refuses the token.
    int CheckToken(GameDatabase& database, const std::string& token, std::string& playerId);
    Engine::Json ApplyBuffers(EndpointCall& call);
    void ApplyBatch(EndpointCall& call, const std::string& text, Engine::Json& outcomes);
    std::optional<std::string> StoredReply(const std::string& uid, const std::string& endpoint);
    void CreateTables();
    bool TakeLostReply(const std::string& endpoint);
    /// The player of the handshake's Basic credentials, or of its cookies; none when they do not sign in.
    std::optional<std::string> HandshakePlayer(const FormPost& post);
    void InTransaction(const std::function<void(GameDatabase&)>& work);

    GameServerSettings m_Settings;
    GameDatabase m_Database;
    FormHost m_Host;
    ChatHub m_Chat;
    std::mutex m_Mutex;
    std::map<std::string, int> m_Forced;
    std::set<std::string> m_LostReplies;
    std::atomic<bool> m_Down{false};
    std::atomic<int64_t> m_ClockOffset{0};
};

/// The envelope text of a result code with its members.
std::string Envelope(int code, Engine::Json members = Engine::Json::Object());

}  // namespace Kelvo::Local
