#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Bytes.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/content/ContentHost.h"
#include "local/server/control/ServerControl.h"
#include "local/server/host/FormHost.h"
#include "local/server/lobby/LobbyService.h"
#include "local/server/relay/RelayHub.h"
#include "local/server/socket/ChatHub.h"
#include "local/server/store/GameDatabase.h"

namespace Engine {
struct AppOptions;
class Calendar;
class RunCalendar;
class ServerProcess;
}  // namespace Engine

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
    /// Checks the phone store's purchase receipts.
    std::string storeKey;
    /// The support desk's API credential, which its requests must bear; none refuses every request.
    std::string deskKey;
    /// A developer setting: serves POST /control/<verb>, with which any program on the machine can move the
    /// clock, push commands and make the server fail.
    bool control = false;
    /// Seeds the server's reward rolls, so that a driver's run with one seed rolls the same rewards; none draws
    /// the seed from the system, as a real server's rolls would.
    std::optional<uint32_t> rollSeed;
    /// Seeds the ids the server makes (accounts), as `rollSeed` does its rolls; none takes them from the system's
    /// randomness. Secrets (tokens, keys) never come from it.
    std::optional<uint32_t> idSeed;
    /// The server's dates; none is the system's clock. A driver's run gives its own calendar, so that the days,
    /// the time stamps and midnight of one seed repeat.
    std::shared_ptr<const Engine::Calendar> calendar;
    /// Keeps the balance journal (`BalanceJournal`): what each operation changed, for the checks of a kill run.
    bool journal = false;
    /// The remote content that GET /content/ serves, as a content host would: the pictures that the game
    /// downloads and their catalogues. None serves nothing.
    std::filesystem::path remoteContent;
};

/// The local game server: real HTTP on loopback, state in SQLite, one transaction per request. It routes POST
/// /<version>/<id> to the registered endpoints, checks the session token, applies buffered commands once each,
/// answers a repeated request id with its stored reply, serves the push channel, and can be made to fail.
class GameServer {
public:
    explicit GameServer(GameServerSettings settings);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool Start(uint16_t port = 0);
    void Stop();
    std::string address() const { return m_Host.address(); }
    uint16_t port() const { return m_Host.port(); }
    const GameServerSettings& settings() const { return m_Settings; }
    /// The seed of one request's reward rolls, the next of the server's own stream.
    uint32_t NextRollSeed();
    /// The next seed of a feature's own stream, started from the server's seed and the stream's name, so that a
    /// feature's deals neither move nor follow the rolls of the others.
    uint32_t NextRollSeed(std::string_view stream);
    /// Random bytes for a new id: from the id seed's stream when there is one, else the system's randomness.
    Engine::Bytes IdBytes(size_t count);
    /// The latest second that the stored records bear (players made, replies kept), 0 for none.
    int64_t lastRecordedSecond();
    /// An operator's change from outside the requests, in one write transaction on the server's own connection,
    /// so that it also reaches a server that keeps its state in memory.
    void Operate(const std::function<void(GameDatabase&)>& work) { InTransaction(work); }
    /// The server the scenario steps act on: the last one started, none once stopped.
    static GameServer* Current();
    /// The game's own server, started in-process on a free port with its state in the player's data folder,
    /// unless the options name a server; then none. The options' server URL becomes the local one. The identity
    /// key is KELVO_IDENTITY_KEY, else one made once and kept beside the database; KELVO_SERVER_CONTROL=1 turns
    /// the control requests on. Given a driver's `run` calendar, it keeps its dates on it, rolls and makes its
    /// ids from the options' seed, and keeps its state in memory only when given no data folder, as the driver's
    /// runs keep nothing; a database of an earlier run moves the calendar's start on to its last record.
    static std::unique_ptr<GameServer> StartForGame(Engine::AppOptions& options,
                                                    std::shared_ptr<Engine::RunCalendar> run = {});
    /// The build's remote content, in "remote" beside the running program.
    static std::filesystem::path RemoteContentBesideProgram();
    /// The server program beside `program` (kelvo-server), to run as a process of its own that a kill run may kill:
    /// in a scratch folder, with fresh keys, the control requests and the balance journal. None when the options
    /// name a server.
    static std::unique_ptr<Engine::ServerProcess> OwnProcess(const Engine::AppOptions& options,
                                                             const std::string& program);

    /// Answers one request; the HTTP side calls it on its threads.
    FormReply Handle(const FormPost& post);
    /// Serves the push channel of a connection whose handshake names a signed-in player; refuses any other.
    std::optional<FormReply> Upgrade(int connection, const FormPost& post);
    /// Sends a command code to the player's open push channels; gives how many heard it.
    int PushCommand(const std::string& playerId, int32_t command) { return m_Chat.Push(playerId, command); }
    ChatHub& chat() { return m_Chat; }
    /// The lobbies of the matchmaking and the realtime relay of matches between two players.
    LobbyService& lobbies() { return m_Lobbies; }
    RelayHub& relay() { return m_Relay; }

    /// What is forced to go wrong; the scenario steps and the control requests change it.
    ServerControl& control() { return m_Control; }
    void Fail(const std::string& endpoint, int code) { m_Control.ForceCode(endpoint, code); }
    void LoseReply(const std::string& endpoint) { m_Control.LoseReply(endpoint); }
    /// An outage: requests get no reply and push channels drop, until `Up`.
    void Down();
    void Up();
    /// Moves the server's clock.
    /// Moves the server's clock on (or back) by that many seconds, also for its later starts on the same database.
    void AddSeconds(int64_t seconds);
    int64_t now() const;
    int64_t nowMilliseconds() const;
    /// The player whose session opened last, for steps that act on "the" player.
    std::string lastPlayer();

    /// A new session for the player, replacing the one before; gives the token, of which only a digest is kept.
    std::string OpenSession(GameDatabase& database, const std::string& playerId);

private:
    static constexpr std::string_view kLogUpload = "sendfilelogs/";
    /// The name under which the control's faults reach the content route (`GET /content/...`).
    static constexpr std::string_view kContentFaults = "content";
    static constexpr size_t kMaxLogSize = 2 * 1024 * 1024;

    /// Lets writers in one at a time in the order they came, so that none waits much longer than the others.
    class Turns {
    public:
        void lock();
        void unlock();

    private:
        static constexpr size_t kSlots = 64;
        std::mutex m_Mutex;
        std::condition_variable m_Woken[kSlots];
        uint64_t m_Next = 0;
        uint64_t m_Serving = 0;
    };

    FormReply Route(const FormPost& post, const std::string& endpoint);
    FormReply ServeContent(const std::string& path);
    FormReply ReadContent(const std::string& path) const;
    FormReply StoreLog(const std::string& player, const std::string& body);
    FormReply Process(const std::string& endpoint, const ServerEndpoints::Entry& entry, const Engine::HttpFields& form);
    std::string Answer(GameDatabase& database, const std::string& endpoint, const ServerEndpoints::Entry& entry,
                       const Engine::HttpFields& form);
    static FormReply Spoil(FormReply reply, const ServerControl::Fault& fault);
    /// 1 with the player's id, or the code that refuses the token.
    int CheckToken(GameDatabase& database, const std::string& token, std::string& playerId);
    Engine::Json ApplyBuffers(EndpointCall& call);
    /// Runs one operation of the call's player, and notes in the balance journal what it changed, when kept.
    int Journaled(EndpointCall& call, const std::string& operation, const std::string& cause,
                  const std::function<int()>& run);
    void ApplyBatch(EndpointCall& call, const std::string& text, Engine::Json& outcomes);
    void CreateTables();
    /// The player of the handshake's Basic credentials, or of its cookies; none when they do not sign in.
    std::optional<std::string> HandshakePlayer(const FormPost& post);
    /// A stored reply's place: whose it is, its request id and its endpoint.
    struct ReplyKey {
        std::string owner, uid, endpoint, form;
    };
    /// Keeps the reply to a request id for its owner's repeats, and now and then forgets the replies past their
    /// use.
    void StoreReply(GameDatabase& database, const ReplyKey& key, const std::string& body, int64_t time);
    /// Runs the work in one write transaction; writers take turns on the one connection.
    void InTransaction(const std::function<void(GameDatabase&)>& work);
    /// Copies the write-ahead log into the database now and then, on a thread and a connection of its own, so
    /// that no request waits for the disk.
    void Checkpoint();
    void StopCheckpoints();

    GameServerSettings m_Settings;
    // Every request writes, and SQLite lets one writer in at a time: one connection, whose cache stays warm,
    // serves them in turn. A connection for each worker was measured slower (each had to reread what the others
    // wrote), and SQLite's own waiting sleeps in steps of milliseconds.
    std::unique_ptr<GameDatabase> m_Writer;
    Turns m_Turns;
    std::thread m_Checkpointer;
    std::mutex m_CheckpointMutex;
    std::mutex m_RollMutex;
    uint32_t m_RollBase{m_Settings.rollSeed.value_or(std::random_device{}())};
    Engine::Random m_Rolls{m_RollBase};
    std::map<std::string, Engine::Random, std::less<>> m_Streams;
    std::optional<Engine::Random> m_Ids;
    std::condition_variable m_CheckpointWake;
    bool m_StopCheckpoints = false;
    FormHost m_Host;
    ContentHost m_Content;
    ChatHub m_Chat;
    LobbyService m_Lobbies;
    RelayHub m_Relay;
    ServerControl m_Control;
    std::atomic<int64_t> m_ClockOffset{0};
    int64_t m_NextReplyPruning = 0;
    mutable std::mutex m_LastPlayerMutex;
    std::string m_LastPlayer;
};

/// The envelope text of a result code with its members; a member named in `written` is that text.
std::string Envelope(int code, const Engine::Json& members = Engine::Json::Object(),
                     const std::map<std::string, std::string>& written = {});

}  // namespace Kelvo::Local
