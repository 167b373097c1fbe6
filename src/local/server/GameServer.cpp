#include "local/server/GameServer.h"

#include <random>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Deflate.h"
#include "engine/data/Hash.h"
#include "engine/data/IdRandom.h"
#include "engine/data/SecureRandom.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ServerProcess.h"
#include "engine/platform/WholeFile.h"
#include "engine/text/Unicode.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/lobby/LobbyRequests.h"
#include "local/server/relay/RelayRequests.h"
#include "local/server/relay/RelaySocket.h"
#include "local/server/socket/ChatSocket.h"
#include "local/server/store/BalanceJournal.h"
#include "local/server/support/SupportDesk.h"

namespace Kelvo::Local {

namespace {

std::atomic<GameServer*> g_Current{nullptr};

std::string Digest(const std::string& token) {
    return Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes(token)));
}

// A request id is repeated only while its client retries, within minutes; a day covers a long outage.
constexpr int64_t kReplyLifetimeSeconds = 24 * 60 * 60;
constexpr int64_t kReplyPruneGapSeconds = 60 * 60;

std::string PathVersion(std::string version) {
    std::replace(version.begin(), version.end(), '.', '-');
    return version;
}

/// The numbers of the "buffer{n}" fields, in numeric order.
std::vector<std::pair<int, std::string>> BufferFields(const Engine::HttpFields& form) {
    std::vector<std::pair<int, std::string>> fields;
    for (const auto& [name, value] : form) {
        if (!name.starts_with("buffer") || name.size() == 6 || name.size() > 12) continue;
        const std::string digits = name.substr(6);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        fields.emplace_back(std::stoi(digits), value);
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

std::string CookieValue(const std::string& header, const std::string& name) {
    for (size_t start = 0; start < header.size();) {
        size_t end = header.find(';', start);
        if (end == std::string::npos) end = header.size();
        std::string pair = header.substr(start, end - start);
        pair.erase(0, pair.find_first_not_of(' '));
        if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
        start = end + 1;
    }
    return {};
}

/// A value that is no UTF-8 would come back in a reply that no JSON reader takes.
bool IsUtf8Form(const Engine::HttpFields& form) {
    auto valid = [](const std::string& text) { return Engine::Unicode::Encode(Engine::Unicode::Decode(text)) == text; };
    return std::all_of(form.begin(), form.end(),
                       [&](const auto& field) { return valid(field.first) && valid(field.second); });
}

}  // namespace

std::string Envelope(int code, const Engine::Json& members, const std::map<std::string, std::string>& written) {
    // Put together member by member, as the object's JSON text would be, so that a written text is not copied. A
    // member "id" stands in the code's place.
    const auto append = [&](std::string& out, const Engine::JsonMember& member) {
        const auto found = written.find(member.key);
        out += found != written.end() ? found->second : member.value.Dump();
    };
    const Engine::JsonMember* id = nullptr;
    size_t size = 4096;
    for (const Engine::JsonMember& member : members.members()) {
        if (member.key == "id") id = &member;
        if (const auto found = written.find(member.key); found != written.end()) size += found->second.size();
    }
    std::string envelope;
    envelope.reserve(size);
    envelope += R"({"id":)";
    if (id)
        append(envelope, *id);
    else
        envelope += Engine::Json(code).Dump();
    for (const Engine::JsonMember& member : members.members()) {
        if (&member == id) continue;
        envelope += ',';
        envelope += Engine::Json(member.key).Dump();
        envelope += ':';
        append(envelope, member);
    }
    envelope += '}';
    return envelope;
}

namespace {

/// An envelope that accounts for no command batch, so that the client keeps them all.
FormReply Refusal(int code, Engine::Json members = Engine::Json::Object(), int status = 200) {
    members["bfs"] = Engine::Json::Object();
    return FormReply{status, Envelope(code, std::move(members))};
}

bool InMemory(const std::filesystem::path& file) { return file.string().starts_with(":memory:"); }

/// A signing key: the setting named, else one made once for a data folder and readable by its owner only.
std::string KeyIn(const std::filesystem::path& folder, const char* setting, const char* fileName) {
    if (const char* key = std::getenv(setting); key && *key) return key;
    const std::filesystem::path file = folder / fileName;
    if (std::ifstream in(file); in) {
        std::string key;
        std::getline(in, key);
        if (!key.empty()) return key;
    }
    const std::string key = Engine::Hex::Encode(Engine::SecureRandom::Get(32));
    std::ofstream(file) << key << '\n';
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return key;
}

// A kept reply is packed, behind a byte that no JSON text starts with, unless packing would not make it smaller (a
// short reply) or it was kept before replies were packed.
constexpr char kPackedReply = '\x01';

std::string PackedReply(std::string_view body) {
    std::string packed = kPackedReply + Engine::Deflate::Pack(body);
    return packed.size() < body.size() ? packed : std::string(body);
}

std::string UnpackedReply(const std::string& stored) {
    if (stored.empty() || stored.front() != kPackedReply) return stored;
    return Engine::Deflate::Unpack(std::string_view(stored).substr(1));
}

void KeepRepliesPerPlayer(GameDatabase& database) {
    // A database from before replies were kept per player holds replies that tell no player from another. They
    // are only copies kept for retries, so they go rather than be served to whoever names their request id.
    for (const GameDatabase::Row& column : database.Query("PRAGMA table_info(replies)"))
        if (column.size() > 1 && column[1] == "player") return;
    database.Execute("DROP TABLE IF EXISTS replies");
}

/// A database from before kept replies noted the form they answer gains the column; their old replies, noted with
/// none, still answer their repeats for the rest of their day.
void NoteRepliesForm(GameDatabase& database) {
    for (const GameDatabase::Row& column : database.Query("PRAGMA table_info(replies)"))
        if (column.size() > 1 && column[1] == "form") return;
    database.Execute("ALTER TABLE replies ADD COLUMN form TEXT");
}

/// The digest of a request's whole form: an attempt sent again carries the very same form.
std::string FormDigest(const EndpointCall& call) {
    std::string form;
    for (const auto& [name, value] : call.form) form += name + "=" + value + "&";
    return Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes(form)));
}

/// Whose stored replies a request may find: its session's player, or, for a request that needs no session (a
/// sign-in), the digest of its whole form, so that only the same request sent again finds its reply.
std::string ReplyOwner(const EndpointCall& call, bool needsToken, const std::string& digest) {
    return needsToken ? call.playerId : "form " + digest;
}

}  // namespace

GameServer::GameServer(GameServerSettings settings)
    : m_Settings(std::move(settings)),
      m_Writer(std::make_unique<GameDatabase>(m_Settings.databaseFile)),
      m_Host([this](const FormPost& post) { return Handle(post); }),
      m_Content(m_Settings.remoteContent),
      m_Chat(
          [this](const std::string& playerId, const std::function<void(EndpointCall&)>& work) {
              InTransaction([&](GameDatabase& database) {
                  static const Engine::HttpFields noForm;
                  EndpointCall call{*this, database, noForm, playerId, now()};
                  work(call);
              });
          },
          [this] { return now(); }),
      m_Lobbies([this] { return static_cast<double>(nowMilliseconds()) / 1000; }),
      m_Relay([this] { return static_cast<double>(nowMilliseconds()) / 1000; }) {
    if (!m_Settings.calendar) m_Settings.calendar = Engine::Calendar::System();
    if (m_Settings.idSeed) m_Ids.emplace(*m_Settings.idSeed);
    // The checkpoint thread copies the log back, outside any request.
    if (!InMemory(m_Settings.databaseFile)) m_Writer->Execute("PRAGMA wal_autocheckpoint=0");
    CreateTables();
    m_Host.SetUpgrade([this](int connection, const FormPost& post) { return Upgrade(connection, post); });
}

GameServer::~GameServer() { Stop(); }

uint32_t GameServer::NextRollSeed() {
    std::lock_guard lock(m_RollMutex);
    return m_Rolls.NextUInt();
}

uint32_t GameServer::NextRollSeed(std::string_view stream) {
    std::lock_guard lock(m_RollMutex);
    auto found = m_Streams.find(stream);
    if (found == m_Streams.end()) {
        uint32_t seed = m_RollBase;
        for (const char c : stream) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
        found = m_Streams.emplace(std::string(stream), Engine::Random(seed)).first;
    }
    return found->second.NextUInt();
}

Engine::Bytes GameServer::IdBytes(size_t count) {
    std::lock_guard lock(m_RollMutex);
    return m_Ids ? Engine::IdRandom::Draw(*m_Ids, count) : Engine::SecureRandom::Get(count);
}

int64_t GameServer::lastRecordedSecond() {
    int64_t last = 0;
    InTransaction([&](GameDatabase& database) {
        for (const char* query : {"SELECT MAX(created) FROM players", "SELECT MAX(stored) FROM replies"})
            last = std::max<int64_t>(last, std::stoll(database.Single(query).value_or("0")));
    });
    return last;
}

std::unique_ptr<GameServer> GameServer::StartForGame(Engine::AppOptions& options,
                                                     std::shared_ptr<Engine::RunCalendar> run) {
    if (!options.serverUrl.empty()) return nullptr;
    const bool scratch = run != nullptr;
    GameServerSettings settings;
    // A driver's run rolls its rewards, makes its ids and keeps its dates from its own seed and clock, so that it
    // repeats.
    if (scratch) {
        settings.rollSeed = options.seed;
        settings.idSeed = options.seed;
        settings.calendar = run;
    }
    if (scratch && options.dataDir.empty()) {
        settings.identityKey = Engine::Hex::Encode(Engine::SecureRandom::Get(32));
        settings.storeKey = Engine::Hex::Encode(Engine::SecureRandom::Get(32));
        settings.deskKey = Engine::Hex::Encode(Engine::SecureRandom::Get(32));
    } else {
        if (!options.dataDir.empty()) Engine::DataFolder::Set(options.dataDir);
        const std::filesystem::path folder = Engine::DataFolder::Path() / "server";
        std::filesystem::create_directories(folder);
        settings.databaseFile = folder / "game.db";
        settings.identityKey = KeyIn(folder, "KELVO_IDENTITY_KEY", "identity.key");
        settings.storeKey = KeyIn(folder, "KELVO_STORE_KEY", "store.key");
        settings.deskKey = KeyIn(folder, "KELVO_DESK_KEY", "desk.key");
    }
    const char* control = std::getenv("KELVO_SERVER_CONTROL");
    settings.control = control && std::string(control) == "1";
    settings.remoteContent = RemoteContentBesideProgram();
    auto server = std::make_unique<GameServer>(settings);
    // A second later than anything an earlier run in this folder stored: its days, stamps and batch ids stay
    // behind the new ones.
    if (scratch && !InMemory(settings.databaseFile)) {
        // The run's calendar, which the game's clock follows too, takes over any move of the server's clock.
        server->AddSeconds(-server->m_ClockOffset.load());
        if (const int64_t last = server->lastRecordedSecond(); last > 0) run->BeginNoEarlierThan((last + 1) * 1000);
    }
    if (!server->Start()) throw std::runtime_error("the local game server cannot listen on the loopback interface");
    options.serverUrl = server->address();
    return server;
}

std::filesystem::path GameServer::RemoteContentBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path() / "remote";
}

std::unique_ptr<Engine::ServerProcess> GameServer::OwnProcess(const Engine::AppOptions& options,
                                                              const std::string& program) {
    if (!options.serverUrl.empty()) return nullptr;
    const std::filesystem::path server = std::filesystem::path(program).parent_path() / "kelvo-server";
    // The phone's store signs its receipts with the key this server checks them with, as a setting both share.
    const std::string storeKey = Engine::Hex::Encode(Engine::SecureRandom::Get(32));
    ::setenv("KELVO_STORE_KEY", storeKey.c_str(), 1);
    // So does the support desk's credential.
    const std::string deskKey = Engine::Hex::Encode(Engine::SecureRandom::Get(32));
    ::setenv("KELVO_DESK_KEY", deskKey.c_str(), 1);
    return std::make_unique<Engine::ServerProcess>(
        server.string(), std::vector<std::string>{"{port}", "{folder}/game.db"},
        Engine::ServerProcess::Environment{{"KELVO_SERVER_CONTROL", "1"},
                                           {"KELVO_SERVER_JOURNAL", "1"},
                                           {"KELVO_IDENTITY_KEY", Engine::Hex::Encode(Engine::SecureRandom::Get(32))},
                                           {"KELVO_STORE_KEY", storeKey},
                                           {"KELVO_DESK_KEY", deskKey}});
}

GameServer* GameServer::Current() { return g_Current.load(); }

bool GameServer::Start(uint16_t port) {
    m_Chat.Open();
    if (!m_Host.Start(port)) return false;
    if (!InMemory(m_Settings.databaseFile) && !m_Checkpointer.joinable()) {
        m_StopCheckpoints = false;
        m_Checkpointer = std::thread([this] { Checkpoint(); });
    }
    g_Current = this;
    Engine::Log::Info("#LocalServer# serving {}", m_Host.address());
    if (m_Settings.control) Engine::Log::Warning("#LocalServer# the control requests are on");
    return true;
}

void GameServer::Stop() {
    GameServer* self = this;
    g_Current.compare_exchange_strong(self, nullptr);
    m_Chat.Shut();
    m_Relay.Shut();
    m_Host.Stop();
    StopCheckpoints();
}

void GameServer::Checkpoint() {
    GameDatabase database(m_Settings.databaseFile);
    std::unique_lock lock(m_CheckpointMutex);
    while (!m_CheckpointWake.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_StopCheckpoints; })) {
        try {
            database.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::exception& e) {
            Engine::Log::Warning("#LocalServer# a checkpoint failed: {}", e.what());
        }
    }
}

void GameServer::StopCheckpoints() {
    if (!m_Checkpointer.joinable()) return;
    {
        std::lock_guard lock(m_CheckpointMutex);
        m_StopCheckpoints = true;
    }
    m_CheckpointWake.notify_all();
    m_Checkpointer.join();
}

void GameServer::Down() {
    m_Control.SetDown(true);
    m_Chat.Shut();
    m_Relay.Shut();
}

void GameServer::Up() {
    m_Control.SetDown(false);
    m_Chat.Open();
    m_Relay.Open();
}

void GameServer::Turns::lock() {
    std::unique_lock lock(m_Mutex);
    const uint64_t ticket = m_Next++;
    m_Woken[ticket % kSlots].wait(lock, [&] { return m_Serving == ticket; });
}

void GameServer::Turns::unlock() {
    std::lock_guard lock(m_Mutex);
    ++m_Serving;
    m_Woken[m_Serving % kSlots].notify_all();
}

void GameServer::CreateTables() {
    InTransaction([this](GameDatabase& database) {
        database.Execute(
            "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, identity TEXT UNIQUE, created INTEGER)");
        database.Execute(
            "CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY, player TEXT NOT NULL, current INTEGER "
            "NOT NULL)");
        database.Execute("CREATE TABLE IF NOT EXISTS applied_buffers (player TEXT, id TEXT, PRIMARY KEY (player, id))");
        database.Execute("CREATE TABLE IF NOT EXISTS batch_deliveries (player TEXT PRIMARY KEY, at INTEGER NOT NULL)");
        database.Execute(
            "CREATE TABLE IF NOT EXISTS logs (id TEXT PRIMARY KEY, player TEXT, received INTEGER, body BLOB)");
        KeepRepliesPerPlayer(database);
        database.Execute(
            "CREATE TABLE IF NOT EXISTS replies (player TEXT NOT NULL, uid TEXT, endpoint TEXT, body TEXT, stored "
            "INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, uid, endpoint))");
        NoteRepliesForm(database);
        database.Execute("CREATE INDEX IF NOT EXISTS sessions_of_player ON sessions (player)");
        ChatHub::CreateTables(database);
        BalanceJournal::CreateTable(database);
        database.Execute("CREATE TABLE IF NOT EXISTS server_clock (id INTEGER PRIMARY KEY, offset INTEGER NOT NULL)");
        m_ClockOffset = std::stoll(database.Single("SELECT offset FROM server_clock WHERE id = 1").value_or("0"));
    });
}

void GameServer::AddSeconds(int64_t seconds) {
    // An operator's move of the clock holds until the next one: a server started again does not go back in time.
    InTransaction([&](GameDatabase& database) {
        m_ClockOffset += seconds;
        database.Execute("INSERT OR REPLACE INTO server_clock (id, offset) VALUES (1, ?)",
                         {std::to_string(m_ClockOffset.load())});
    });
}

void GameServer::InTransaction(const std::function<void(GameDatabase&)>& work) {
    std::lock_guard turn(m_Turns);
    m_Writer->Begin();
    try {
        work(*m_Writer);
        m_Writer->Commit();
    } catch (...) {
        m_Writer->Rollback();
        throw;
    }
}

int64_t GameServer::now() const { return m_Settings.calendar->nowSeconds() + m_ClockOffset.load(); }

int64_t GameServer::nowMilliseconds() const {
    return m_Settings.calendar->nowMilliseconds() + m_ClockOffset.load() * 1000;
}

std::string GameServer::lastPlayer() {
    {
        std::lock_guard lock(m_LastPlayerMutex);
        if (!m_LastPlayer.empty()) return m_LastPlayer;
    }
    // A server started again finds it among the sessions it keeps.
    std::string player;
    InTransaction([&](GameDatabase& database) {
        const auto rows = database.Query("SELECT player FROM sessions WHERE current = 1 ORDER BY rowid DESC LIMIT 1");
        if (!rows.empty()) player = rows[0][0].value_or("");
    });
    return player;
}

FormReply GameServer::Handle(const FormPost& post) {
    // The control stays reachable through an outage, so that it can end it.
    if (m_Settings.control && post.method == "POST" && post.path.starts_with(kControlPrefix))
        return ControlRequest(*this, post.path.substr(kControlPrefix.size()), Engine::UrlForm::Decode(post.body));
    if (m_Control.down()) return FormReply{0, "", true};
    if (post.method == "GET" && post.path.starts_with(ContentHost::kRoute)) return ServeContent(post.path);
    if (post.method == "GET" && post.path.starts_with(kRelayPrefix))
        if (auto reply = RelayRequest(m_Relay, post.path)) return *reply;
    if (post.method == "POST" && post.path.starts_with(kLobbyPrefix))
        return LobbyRequest(m_Lobbies, std::string_view(post.path).substr(kLobbyPrefix.size()), post.body);
    if (post.method == "POST" && post.path.starts_with(SupportDesk::kPrefix)) return SupportDesk::Answer(*this, post);
    if (post.method != "POST") return FormReply{405, R"({"message":"only POST is served","path":""})"};
    const std::string prefix = "/" + PathVersion(m_Settings.version) + "/";
    if (!post.path.starts_with(prefix)) return FormReply{200, Envelope(ResultCode::OldClientVersion)};
    return Route(post, post.path.substr(prefix.size()));
}

FormReply GameServer::ServeContent(const std::string& path) {
    // The content host fails by its own switches, under the name "content": a slow host is a delay, a stalled
    // one a delay past the downloads' patience, a failing one a status such as 503. Faults set for every
    // endpoint are the game API's and leave the content alone.
    const ServerControl::Fault fault = m_Control.Take(std::string(kContentFaults), false);
    return Spoil(ReadContent(path), fault);
}

FormReply GameServer::ReadContent(const std::string& path) const {
    const std::filesystem::path file = m_Content.FileOf(std::string_view(path).substr(ContentHost::kRoute.size()));
    if (file.empty()) return FormReply{404, "no such content"};
    std::optional<std::string> bytes = Engine::WholeFile::Read(file);
    if (!bytes) return FormReply{500, "the content cannot be read"};
    return FormReply{200, std::move(*bytes)};
}

FormReply GameServer::Route(const FormPost& post, const std::string& endpoint) {
    if (endpoint.starts_with(kLogUpload)) return StoreLog(endpoint.substr(kLogUpload.size()), post.body);
    const Engine::HttpFields form = Engine::UrlForm::Decode(post.body);
    m_Control.Hear(endpoint, form);
    const ServerControl::Fault fault = m_Control.Take(endpoint);
    if (auto page = m_Control.maintenance()) {
        Engine::Json members = Engine::Json::Object();
        members["d"]["url"] = *page;
        return Refusal(ResultCode::Maintenance, std::move(members));
    }
    if (fault.code) return Spoil(Refusal(*fault.code), fault);
    if (!IsUtf8Form(form)) {
        Engine::Json members = Engine::Json::Object();
        members["error"] = "the form is not UTF-8";
        return Refusal(ResultCode::BadRequest, std::move(members));
    }
    const ServerEndpoints::Entry* entry = ServerEndpoints::FindEndpoint(endpoint);
    if (!entry) {
        Engine::Log::Warning("#LocalServer# no endpoint {}", endpoint);
        Engine::Json members = Engine::Json::Object();
        members["error"] = "unknown endpoint";
        return Refusal(ResultCode::UnknownEndpoint, std::move(members));
    }
    return Spoil(Process(endpoint, *entry, form), fault);
}

FormReply GameServer::Spoil(FormReply reply, const ServerControl::Fault& fault) {
    if (fault.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMilliseconds));
    if (fault.status) reply = FormReply{*fault.status, R"({"message":"forced by the control","path":""})"};
    if (fault.broken) reply.body.resize(reply.body.size() / 2);
    reply.drop = reply.drop || fault.lost;
    return reply;
}

FormReply GameServer::Process(const std::string& endpoint, const ServerEndpoints::Entry& entry,
                              const Engine::HttpFields& form) {
    try {
        std::string body;
        InTransaction([&](GameDatabase& database) { body = Answer(database, endpoint, entry, form); });
        return FormReply{200, std::move(body)};
    } catch (const std::exception& e) {
        Engine::Log::Error("#LocalServer# {} failed: {}", endpoint, e.what());
        // Nothing was applied: the empty "bfs" keeps every batch on the device.
        Engine::Json members = Engine::Json::Object();
        members["error"] = "internal error";
        return Refusal(ResultCode::ServerFault, std::move(members), 500);
    }
}

std::string GameServer::Answer(GameDatabase& database, const std::string& endpoint, const ServerEndpoints::Entry& entry,
                               const Engine::HttpFields& form) {
    EndpointCall call{*this, database, form, {}, now()};
    const std::string uid = call.Field("uid");
    int code = ResultCode::Success;
    if (entry.needsToken) code = CheckToken(database, call.Field("token"), call.playerId);
    // The session comes first: a request id alone opens no one's stored reply. A refused session applied
    // nothing, so its refusal is not kept either.
    const bool kept = !uid.empty() && code == ResultCode::Success;
    const std::string digest = kept ? FormDigest(call) : std::string();
    const std::string owner = kept ? ReplyOwner(call, entry.needsToken, digest) : std::string();
    // Inside the transaction, so that two attempts arriving together cannot both miss the stored reply. Only the
    // same form finds it: a later request of the player that drew the same id (ids are a time and a small random
    // number) is answered afresh rather than with an older state.
    if (kept)
        if (auto stored = database.Single(
                "SELECT body FROM replies WHERE player = ? AND uid = ? AND endpoint = ? AND coalesce(form, ?) = ?",
                {owner, uid, endpoint, digest, digest}))
            return UnpackedReply(*stored);
    Engine::Json processed = Engine::Json::Object();
    if (code == ResultCode::Success && entry.needsToken && m_Control.IsBanned(call.playerId))
        code = ResultCode::PlayerBanned;
    if (code == ResultCode::Success && entry.appliesBuffers) processed = ApplyBuffers(call);
    if (code == ResultCode::Success)
        code = Journaled(call, endpoint, "request " + uid, [&] { return entry.run(call); });
    call.reply["bfs"] = std::move(processed);
    const std::string body = Envelope(code, call.reply, call.writtenReply);
    if (kept) StoreReply(database, {owner, uid, endpoint, digest}, body, call.now);
    Engine::Log::Debug("#LocalServer# {} answered {}", endpoint, code);
    return body;
}

void GameServer::StoreReply(GameDatabase& database, const ReplyKey& key, const std::string& body, int64_t time) {
    database.Execute(
        "INSERT OR REPLACE INTO replies (player, uid, endpoint, body, stored, form) VALUES (?, ?, ?, ?, ?, ?)",
        {key.owner, key.uid, key.endpoint, PackedReply(body), std::to_string(time), key.form});
    // Writers take turns, so the next pruning time needs no lock of its own.
    if (time < m_NextReplyPruning) return;
    database.Execute("DELETE FROM replies WHERE stored < ?", {std::to_string(time - kReplyLifetimeSeconds)});
    m_NextReplyPruning = time + kReplyPruneGapSeconds;
}

FormReply GameServer::StoreLog(const std::string& player, const std::string& body) {
    // The upload has no form and so no token: it is kept as data only, under an id of the server's own; neither
    // the player id nor the file name ever becomes a path.
    if (body.size() > kMaxLogSize) return FormReply{200, Envelope(ResultCode::BadRequest)};
    const std::string logId = Engine::Hex::Encode(Engine::SecureRandom::Get(8));
    InTransaction([&](GameDatabase& database) {
        database.Execute("INSERT INTO logs (id, player, received, body) VALUES (?, ?, ?, ?)",
                         {logId, player.substr(0, 64), std::to_string(now()), body});
    });
    Engine::Json members = Engine::Json::Object();
    members["logId"] = logId;
    return FormReply{200, Envelope(ResultCode::Success, std::move(members))};
}

std::optional<FormReply> GameServer::Upgrade(int connection, const FormPost& post) {
    if (m_Control.down()) return FormReply{0, "", true};
    if (post.path == std::string(kRelayPrefix) + "websocket") {
        // The relay seats signed-in players only: the room's judgement pays the player it names.
        const std::optional<std::string> player = HandshakePlayer(post);
        if (!player) return FormReply{401, R"({"message":"sign in first","path":""})"};
        ServeRelaySocket(connection, post, m_Relay, *player);
        return std::nullopt;
    }
    if (post.path != "/" + PathVersion(m_Settings.version) + "/chat/websocket")
        return FormReply{404, R"({"message":"no such socket","path":""})"};
    const std::optional<std::string> player = HandshakePlayer(post);
    if (!player) return FormReply{401, R"({"message":"sign in first","path":""})"};
    ServeChatSocket(connection, post, m_Chat, *player);
    return std::nullopt;
}

std::optional<std::string> GameServer::HandshakePlayer(const FormPost& post) {
    std::string claimed, token;
    if (auto found = post.headers.find("authorization");
        found != post.headers.end() && found->second.starts_with("Basic ")) {
        try {
            const Engine::Bytes decoded = Engine::Base64::Decode(found->second.substr(6));
            const std::string pair(decoded.begin(), decoded.end());
            const size_t colon = pair.find(':');
            if (colon != std::string::npos) {
                claimed = pair.substr(0, colon);
                token = pair.substr(colon + 1);
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } else if (auto cookies = post.headers.find("cookie"); cookies != post.headers.end()) {
        claimed = CookieValue(cookies->second, "playerId");
        token = CookieValue(cookies->second, "token");
    }
    std::string player;
    InTransaction([&](GameDatabase& database) {
        if (CheckToken(database, token, player) != ResultCode::Success) player.clear();
    });
    if (player.empty() || player != claimed || m_Control.IsBanned(player)) return std::nullopt;
    return player;
}

std::string GameServer::OpenSession(GameDatabase& database, const std::string& playerId) {
    const std::string token = Engine::Hex::Encode(Engine::SecureRandom::Get(24));
    database.Execute("UPDATE sessions SET current = 0 WHERE player = ?", {playerId});
    database.Execute("INSERT INTO sessions (digest, player, current) VALUES (?, ?, 1)", {Digest(token), playerId});
    std::lock_guard lock(m_LastPlayerMutex);
    m_LastPlayer = playerId;
    return token;
}

int GameServer::CheckToken(GameDatabase& database, const std::string& token, std::string& playerId) {
    if (token.empty()) return ResultCode::BadToken;
    auto rows = database.Query("SELECT player, current FROM sessions WHERE digest = ?", {Digest(token)});
    if (rows.empty() || !rows[0][0]) return ResultCode::BadToken;
    if (rows[0][1].value_or("0") != "1") return ResultCode::AccountUsedOnOtherDevice;
    playerId = *rows[0][0];
    return ResultCode::Success;
}

int GameServer::Journaled(EndpointCall& call, const std::string& operation, const std::string& cause,
                          const std::function<int()>& run) {
    if (!m_Settings.journal || call.playerId.empty()) return run();
    const std::string before = BalanceJournal::Balances(call.database, call.playerId);
    const int code = run();
    BalanceJournal::Note(call.database, call.playerId, operation, cause, before,
                         BalanceJournal::Balances(call.database, call.playerId));
    return code;
}

Engine::Json GameServer::ApplyBuffers(EndpointCall& call) {
    call.batchesDeliveredAt = std::stoll(
        call.database.Single("SELECT at FROM batch_deliveries WHERE player = ?", {call.playerId}).value_or("0"));
    Engine::Json outcomes = Engine::Json::Object();
    for (const auto& [number, text] : BufferFields(call.form)) ApplyBatch(call, text, outcomes);
    // Also a request without batches counts: the device had none left to send.
    call.database.Execute("INSERT OR REPLACE INTO batch_deliveries (player, at) VALUES (?, ?)",
                          {call.playerId, std::to_string(call.now)});
    return outcomes;
}

void GameServer::ApplyBatch(EndpointCall& call, const std::string& text, Engine::Json& outcomes) {
    Engine::Json batch;
    std::string bufferId;
    try {
        batch = Engine::Json::Parse(text);
        const Engine::Json* info = batch.size() > 0 ? batch[0].Find("Item2") : nullptr;
        const Engine::Json* id = info ? info->Find("bufferId") : nullptr;
        if (!id) throw Engine::JsonError("the batch has no bufferId");
        bufferId = id->AsString();
    } catch (const std::exception& e) {
        Engine::Log::Warning("#LocalServer# an unreadable command batch: {}", e.what());
        return;
    }
    Engine::Json outcome = Engine::Json::Object();
    outcome["id"] = ResultCode::Success;
    const bool seen =
        call.database.Single("SELECT id FROM applied_buffers WHERE player = ? AND id = ?", {call.playerId, bufferId})
            .has_value();
    if (!seen) {
        for (size_t i = 1; i < batch.size(); ++i) {
            const Engine::Json* name = batch[i].Find("Item1");
            const Engine::Json* fields = batch[i].Find("Item2");
            const ServerEndpoints::Command* command = name && name->kind() == Engine::JsonKind::String
                                                          ? ServerEndpoints::FindCommand(name->AsString())
                                                          : nullptr;
            if (!command || !fields) {
                // The client must learn that the batch was not applied whole; the other commands still apply.
                Engine::Log::Warning("#LocalServer# skipped an unknown command in batch {}", bufferId);
                outcome["id"] = ResultCode::UnknownEndpoint;
                continue;
            }
            const int code =
                Journaled(call, name->AsString(), "batch " + bufferId, [&] { return (*command)(call, *fields); });
            if (code == ResultCode::Success) continue;
            // The batch goes on, and the device hears the code; the host hears which command it was.
            Engine::Log::Warning("#LocalServer# batch {} refused {} with {}", bufferId, name->AsString(), code);
            outcome["id"] = code;
        }
        call.database.Execute("INSERT INTO applied_buffers (player, id) VALUES (?, ?)", {call.playerId, bufferId});
    }
    outcomes[bufferId] = std::move(outcome);
}

}  // namespace Kelvo::Local
