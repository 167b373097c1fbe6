/*
 * Starts a game server inside this process, drives it from one thread per player, and prints the
 * figures as JSON. Setup runs in phases, each joined before the next begins: sign in, fund the
 * founders, found, join. A later phase can therefore read the tokens, player ids and alliance ids
 * an earlier one left in the shared player list without a lock. In the timed run the requests go
 * out on threads of their own while the calling thread drives the chat. Each thread fills its own
 * Timings, and these are merged once the threads have ended.
 */
#include "AllianceLoad.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BenchHttp.h"
#include "ChatCrowd.h"
#include "engine/data/Deflate.h"
#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "local/server/GameServer.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Bench {

namespace {

using Clock = std::chrono::steady_clock;

// Players are grouped by index: 0 to 9 form the first alliance, 10 to 19 the second. The player
// whose index is a multiple of this founds, and the rest join. It is also the smallest crowd a run
// accepts.
constexpr size_t kAllianceSize = 10;
/// What founding an alliance costs in gold on the server's own tables; it refuses any other price.
constexpr int kFoundingGold = 200;

/// The latencies of each request kind in milliseconds, and how many failed.
struct Timings {
    // Keyed by endpoint name. Failed requests have their latency here too, so a kind's count
    // includes its failures.
    std::map<std::string, std::vector<double>> ms;
    std::map<std::string, int> failed;

    // Takes no lock, so merge only Timings that no thread is still writing.
    void Merge(const Timings& other) {
        for (const auto& [kind, values] : other.ms) ms[kind].insert(ms[kind].end(), values.begin(), values.end());
        for (const auto& [kind, count] : other.failed) failed[kind] += count;
    }
    int Failures() const {
        int total = 0;
        for (const auto& [kind, count] : failed) total += count;
        return total;
    }
};

/// One request of `kind`, timed into `timings`; gives the reply.
std::string Timed(uint16_t port, const std::string& kind, const Engine::HttpFields& form, Timings& timings) {
    // The measured time covers encoding the form, connecting, sending and reading the whole reply.
    const auto start = Clock::now();
    std::string reply = Post(port, kVersionPath + kind, Engine::UrlForm::Encode(form));
    timings.ms[kind].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!Succeeded(reply)) {
        // Counts each failure but prints only the first of its kind in this Timings, cut to 200
        // bytes. As each player's thread has its own Timings, a kind can still be printed once per
        // player and phase.
        if (timings.failed[kind]++ == 0) std::fprintf(stderr, "a failed %s: %.200s\n", kind.c_str(), reply.c_str());
    }
    return reply;
}

/// Runs `work(index, timings)` for each of `count` players on a thread of its own; gives all their timings.
Timings EachOnItsThread(size_t count, const std::function<void(size_t, Timings&)>& work) {
    // Sized before any thread starts and not resized after, so the references handed to the
    // threads stay valid and each thread writes only its own element.
    std::vector<Timings> each(count);
    std::vector<std::thread> threads;
    // std::thread copies its arguments, so std::ref is needed for the work to fill this element
    // and not a copy.
    for (size_t index = 0; index < count; ++index) threads.emplace_back(work, index, std::ref(each[index]));
    for (auto& thread : threads) thread.join();
    Timings all;
    for (const Timings& timings : each) all.Merge(timings);
    return all;
}

/// A player as the crowd keeps it: its session, its data's configuration version and its alliance.
struct Player {
    ChatMember chat;
    // The version later posted as "timestamp"; "0" stands until the first player data names one.
    std::string configuration = "0";
};

void SignInAndLoad(uint16_t port, Player& player, size_t index, Timings& timings) {
    // SignIn posts by itself and not through Timed, so its latency is recorded by hand under the
    // endpoint's name.
    const auto start = Clock::now();
    player.chat.token = SignIn(port, "crowd" + std::to_string(index)).token;
    timings.ms["registerorlogin"].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    const std::string reply =
        Timed(port, "getplayerdata", {{"token", player.chat.token}, {"clientVersion", "0.1.0"}}, timings);
    player.configuration = ConfigurationOf(reply);
    // Fund finds the founder's wallet by this id, and the chat channel signs in with it.
    player.chat.playerId = Engine::Json::Parse(reply).Find("playerData")->Find("playerId")->AsString();
}

/// Gives a founder the gold of a founding, as an operator would, so that a new account can found.
void Fund(Local::GameServer& server, const std::string& playerId) {
    server.Operate([&](Local::GameDatabase& database) {
        Engine::Json wallet = *Local::PlayerSections::Read(database, playerId, "wallet");
        // Adds to what the wallet holds and writes the whole section back, so its other fields
        // stay: 50 becomes 250.
        wallet["hard"] = wallet.Find("hard")->AsInt() + kFoundingGold;
        Local::PlayerSections::Write(database, playerId, "wallet", wallet);
    });
}

void Found(uint16_t port, Player& founder, size_t alliance, Timings& timings) {
    // Room for the letter, three digits and the terminating zero.
    char tag[5];
    // The remainder keeps the number to three digits: alliance 7 gets "C007", and alliance 1000
    // gets "C000" again.
    std::snprintf(tag, sizeof tag, "C%03zu", alliance % 1000);
    const std::string reply = Timed(port, "createalliance",
                                    {{"token", founder.chat.token},
                                     {"name", "Crowd " + std::to_string(alliance)},
                                     {"tag", tag},
                                     {"recruitMessage", "Ten of us."},
                                     {"autoJoin", "True"},
                                     {"autoJoinThreshold", "0"},
                                     {"hardPrice", std::to_string(kFoundingGold)}},
                                    timings);
    // On failure the id stays empty; the failure counted by Timed then keeps the chat from being
    // opened.
    if (Succeeded(reply)) founder.chat.allianceId = Engine::Json::Parse(reply).Find("alliance")->Find("id")->AsString();
}

/// One player's requests, one every `pace` until `until`, turn by turn through the kinds a player sends: most
/// carry buffered commands, every eighth loads the player data, fetches a leaderboard or the alliance.
void Play(uint16_t port, const Player& player, size_t index, Clock::time_point until, std::chrono::milliseconds pace,
          Timings& timings) {
    const std::string& token = player.chat.token;
    // Spreads the first requests over one pace in 50 steps, so that the players don't all send at
    // once. With a pace of 1000 ms, player 7 starts after 140 ms, and so does player 57.
    auto next = Clock::now() + pace * static_cast<int64_t>(index % 50) / 50;
    // The next start is counted from the planned time, not from the reply. After a slow reply
    // sleep_until returns at once and the player catches up, so the request rate holds while the
    // server lags.
    for (int turn = 0; next < until; ++turn, next += pace) {
        std::this_thread::sleep_until(next);
        // Differs for each player and turn, as in "c12-3" for player 12 on turn 3, so no request
        // repeats an earlier one's id.
        const std::string uid = "c" + std::to_string(index) + "-" + std::to_string(turn);
        // Turns 1, 3 and 5 of each eight read; the other five, 0, 2, 4, 6 and 7, post a command
        // batch.
        switch (turn % 8) {
            case 1:
                Timed(port, "getplayerdata",
                      {{"token", token},
                       {"uid", uid},
                       {"variant", "base"},
                       {"clientVersion", "0.1.0"},
                       {"sendOnlyDiffSheets", "True"},
                       {"timestamp", player.configuration}},
                      timings);
                break;
            case 3:
                Timed(port, "getarenaleaderboard",
                      {{"token", token}, {"bracket", "0"}, {"getLocalLeaderboard", "True"}}, timings);
                break;
            case 5:
                Timed(port, "getallianceandmembers", {{"token", token}, {"allianceId", player.chat.allianceId}},
                      timings);
                break;
            default:
                Timed(port, "processbuffer", {{"token", token}, {"uid", uid}, {"buffer0", BufferBatch("b" + uid)}},
                      timings);
        }
    }
}

/// Each kind's figures; the requests a second only over a timed run (`seconds` above 0).
Engine::Json RequestReport(Timings& timings, double seconds) {
    // The timings can't be const here: Percentile sorts the values in place, and looking up a kind
    // without failures adds a zero entry, which leaves Failures() unchanged.
    Engine::Json report = Engine::Json::Object();
    for (auto& [kind, values] : timings.ms) {
        Engine::Json row = Engine::Json::Object();
        row["count"] = static_cast<int64_t>(values.size());
        if (seconds > 0) row["per_second"] = static_cast<double>(values.size()) / seconds;
        row["p50_ms"] = Percentile(values, 0.5);
        row["p99_ms"] = Percentile(values, 0.99);
        row["failed"] = static_cast<int64_t>(timings.failed[kind]);
        report[kind] = std::move(row);
    }
    return report;
}

// The arguments start after the word "alliances", which is argv[0] here, so index 1 is PLAYERS.
// Text that doesn't begin with a number reads as 0, not as the fallback.
int Argument(int argc, char** argv, int index, int fallback) {
    return argc > index ? std::atoi(argv[index]) : fallback;
}

/// What the replies kept for retried requests hold at the end, by endpoint: their count, their stored bytes and
/// the bytes of the replies they keep.
Engine::Json KeptReplies(Local::GameServer& server) {
    Engine::Json kept = Engine::Json::Object();
    server.Operate([&](Local::GameDatabase& database) {
        for (const auto& row : database.Query("SELECT endpoint, body FROM replies")) {
            // Indexing creates a null entry for an endpoint seen for the first time, which the
            // next line turns into an object.
            Engine::Json& entry = kept[row[0].value_or("")];
            if (entry.IsNull()) entry = Engine::Json::Object();
            const std::string& body = row[1].value_or("");
            // A first byte of 1 marks a body stored packed; the rest is unpacked only to learn its
            // full size. Other bodies count with the same size twice.
            const bool packed = !body.empty() && body.front() == '\x01';
            const size_t whole =
                packed ? Engine::Deflate::Unpack(std::string_view(body).substr(1)).size() : body.size();
            // Two rows of one endpoint, one of 40 bytes that unpacks to 300 and one of 50 plain
            // bytes, add up to count 2, bytes 90 and replyBytes 350.
            for (const auto& [name, add] :
                 {std::pair<const char*, size_t>{"count", 1}, {"bytes", body.size()}, {"replyBytes", whole}}) {
                const Engine::Json* held = entry.Find(name);
                entry[name] = (held ? held->AsInt() : 0) + static_cast<int64_t>(add);
            }
        }
    });
    return kept;
}

}  // namespace

int RunAllianceLoad(int argc, char** argv) {
    const size_t count =
        static_cast<size_t>(std::max(kAllianceSize, static_cast<size_t>(Argument(argc, argv, 1, 200))));
    const auto seconds = std::chrono::seconds(Argument(argc, argv, 2, 600));
    const auto pace = std::chrono::milliseconds(Argument(argc, argv, 3, 1000));
    const auto chatEvery = std::chrono::milliseconds(Argument(argc, argv, 4, 5000));
    const std::filesystem::path file =
        argc > 5 ? std::filesystem::path(argv[5]) : std::filesystem::temp_directory_path() / "kelvo-bench-crowd.db";
    // Each run begins on an empty database, so the file and its SQLite side files are deleted here
    // and again at the end. A path given as DATABASE is deleted just the same.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);

    Local::GameServerSettings settings;
    settings.databaseFile = file;
    settings.identityKey = kIdentityKey;
    Local::GameServer server(settings);
    if (!server.Start()) return 1;
    // The port is whatever follows the last colon of the address, read once the server has
    // started.
    const uint16_t port = static_cast<uint16_t>(std::stoi(server.address().substr(server.address().rfind(':') + 1)));

    std::vector<Player> players(count);
    Timings setup =
        EachOnItsThread(count, [&](size_t index, Timings& own) { SignInAndLoad(port, players[index], index, own); });
    // Rounds up, so 25 players make three alliances, the last with five members.
    const size_t alliances = (count + kAllianceSize - 1) / kAllianceSize;
    // Must come before the founding, since a new account may lack the price.
    for (size_t alliance = 0; alliance < alliances; ++alliance)
        Fund(server, players[alliance * kAllianceSize].chat.playerId);
    setup.Merge(EachOnItsThread(alliances, [&](size_t alliance, Timings& own) {
        Found(port, players[alliance * kAllianceSize], alliance, own);
    }));
    // Runs only after all foundings have ended, because each joiner reads the id its founder
    // stored.
    setup.Merge(EachOnItsThread(count, [&](size_t index, Timings& own) {
        if (index % kAllianceSize == 0) return;
        Player& player = players[index];
        // Rounds the index down to the founder's: player 27 takes the id from player 20.
        player.chat.allianceId = players[index - index % kAllianceSize].chat.allianceId;
        Timed(port, "joinalliance", {{"token", player.chat.token}, {"allianceId", player.chat.allianceId}}, own);
    }));

    // Copied only now, when tokens, player ids and alliance ids are all filled in.
    std::vector<ChatMember> members;
    for (const Player& player : players) members.push_back(player.chat);
    ChatCrowd chat(port, std::move(members));
    // The channels are not even tried after a failed setup request. The timed requests run either
    // way, but the exit status is then 1.
    const bool opened = setup.Failures() == 0 && chat.Open(std::chrono::seconds(60));
    if (!opened) std::fprintf(stderr, "not every player could open its alliance's chat\n");

    const auto start = Clock::now();
    const auto until = start + seconds;
    Timings timings;
    // Needs a thread of its own because chat.Run keeps this one busy. `timings` belongs to that
    // thread until load.join().
    std::thread load([&] {
        timings = EachOnItsThread(
            count, [&](size_t index, Timings& own) { Play(port, players[index], index, until, pace, own); });
    });
    if (opened) chat.Run(until, chatEvery, std::chrono::seconds(3));
    load.join();
    // Taken after the chat has settled and the last request was answered, so the rates divide by
    // slightly more than SECONDS: a 600 second run with chat gives about 603.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    Engine::Json report = Engine::Json::Object();
    report["players"] = static_cast<int64_t>(count);
    report["alliances"] = static_cast<int64_t>(alliances);
    report["seconds"] = elapsed;
    report["setup"] = RequestReport(setup, 0);
    report["requests"] = RequestReport(timings, elapsed);
    // Report also tallies the missed and doubled messages, so it has to run before Sound() is
    // asked below.
    report["chat"] = chat.Report(elapsed);
    report["keptReplies"] = KeptReplies(server);
    std::printf("%s\n", report.Dump().c_str());
    server.Stop();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return opened && chat.Sound() && setup.Failures() + timings.Failures() == 0 ? 0 : 1;
}

}  // namespace Kelvo::Bench
