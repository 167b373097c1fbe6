// The local game server's latency under load: N clients on loopback, each signing in and then posting
// "getplayerdata" and "processbuffer" (with a request id and a command batch) in turn, one request per
// connection as the game sends them. Prints one JSON line with the latencies' p50 and p99 in milliseconds.
// Without a pace each client sends its next request as soon as the last is answered, which measures the most
// the server takes; with one, each starts a request every PACE milliseconds, as players do at a fixed rate.
// Each client posts its configuration's version as the game does: after signing in it loads the player data once
// with version 0, untimed as the sign-in is, and then posts the version that reply named, so that the timed replies
// bring the sheets that changed, none here. KELVO_BENCH_ALL_SHEETS=1 posts 0 each time, as a fresh install does,
// and so times replies that bring all sheets.
//   bench-server [CLIENTS] [REQUESTS_EACH] [PACE_MS] [DATABASE]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kKey = "bench identity key";

/// One POST on a new connection; gives the reply's body, empty when none came.
std::string Post(uint16_t port, const std::string& path, const std::string& body) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(connection);
        return {};
    }
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                "application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
    ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char chunk[16384];
    for (ssize_t got; (got = ::recv(connection, chunk, sizeof chunk, 0)) > 0;)
        reply.append(chunk, static_cast<size_t>(got));
    ::close(connection);
    const size_t head = reply.find("\r\n\r\n");
    return head == std::string::npos ? std::string() : reply.substr(head + 4);
}

std::string Batch(const std::string& id) {
    Engine::Json batch = Engine::Json::Array();
    Engine::Json info = Engine::Json::Object();
    info["Item1"] = "bufferInfo";
    info["Item2"]["bufferId"] = id;
    batch.Add(info);
    return batch.Dump();
}

bool AllSheets() {
    const char* all = std::getenv("KELVO_BENCH_ALL_SHEETS");
    return all && std::string(all) == "1";
}

/// The configuration version a player-data reply names, as the game caches it.
std::string ConfigurationOf(const std::string& reply) {
    const Engine::Json json = Engine::Json::Parse(reply);
    const Engine::Json* configuration = json.Find("configuration");
    const Engine::Json* timestamp = configuration ? configuration->Find("timestamp") : nullptr;
    return timestamp ? std::to_string(timestamp->AsInt()) : "0";
}

/// Signs in as its own account and then times each request.
void RunClient(uint16_t port, int index, int requests, int pace, std::vector<double>& latencies) {
    const std::string version = "/0-1-0/";
    const Engine::Json signedIn = Engine::Json::Parse(
        Post(port, version + "registerorlogin",
             Engine::UrlForm::Encode(
                 {{"password", Kelvo::Local::GameServerSettings().registrationPass},
                  {"firebaseToken", Kelvo::Local::IdentityToken::Issue(kKey, "bench" + std::to_string(index))}})));
    const std::string token = signedIn.Find("token")->AsString();
    std::string configuration = "0";
    if (!AllSheets())
        configuration = ConfigurationOf(Post(port, version + "getplayerdata",
                                             Engine::UrlForm::Encode({{"token", token}, {"clientVersion", "0.1.0"}})));
    // Clients start out of step, as players do.
    auto next = Clock::now() + std::chrono::microseconds(pace * 1000 * index / 50);
    for (int i = 0; i < requests; ++i) {
        if (pace > 0) {
            std::this_thread::sleep_until(next);
            next += std::chrono::milliseconds(pace);
        }
        const std::string uid = std::to_string(index) + "-" + std::to_string(i);
        const bool buffered = i % 2 == 1;
        Engine::HttpFields form{{"token", token}, {"uid", uid}, {"variant", "base"}, {"timestamp", configuration}};
        if (buffered)
            form.emplace_back("buffer0", Batch("b" + uid));
        else
            form.insert(form.end(), {{"clientVersion", "0.1.0"}, {"sendOnlyDiffSheets", "True"}});
        const auto start = Clock::now();
        const std::string reply =
            Post(port, version + (buffered ? "processbuffer" : "getplayerdata"), Engine::UrlForm::Encode(form));
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (reply.find("\"id\":1") == std::string::npos) std::fprintf(stderr, "a failed reply: %s\n", reply.c_str());
        latencies.push_back(elapsed);
    }
}

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const int clients = argc > 1 ? std::atoi(argv[1]) : 50;
    const int requests = argc > 2 ? std::atoi(argv[2]) : 200;
    const int pace = argc > 3 ? std::atoi(argv[3]) : 0;
    const std::filesystem::path file =
        argc > 4 ? std::filesystem::path(argv[4]) : std::filesystem::temp_directory_path() / "kelvo-bench-server.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);

    Kelvo::Local::GameServerSettings settings;
    settings.databaseFile = file;
    settings.identityKey = kKey;
    Kelvo::Local::GameServer server(settings);
    if (!server.Start()) return 1;
    const uint16_t port = static_cast<uint16_t>(std::stoi(server.address().substr(server.address().rfind(':') + 1)));

    std::vector<std::vector<double>> each(static_cast<size_t>(clients));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(RunClient, port, i, requests, pace, std::ref(each[static_cast<size_t>(i)]));
    for (auto& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (auto& latencies : each) all.insert(all.end(), latencies.begin(), latencies.end());
    const size_t count = all.size();
    const double p50 = Percentile(all, 0.5), p99 = Percentile(all, 0.99);
    std::printf(
        "{\"clients\":%d,\"pace_ms\":%d,\"sheets\":\"%s\",\"requests\":%zu,\"p50_ms\":%.2f,\"p99_ms\":%.2f,\"max_ms\":%"
        ".2f,\"per_"
        "second\":%.0f}\n",
        clients, pace, AllSheets() ? "all" : "changed", count, p50, p99, all.empty() ? 0.0 : all.back(),
        static_cast<double>(count) / seconds);
    server.Stop();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return 0;
}
