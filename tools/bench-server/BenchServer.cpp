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
// `bench-server alliances ...` runs the crowd of AllianceLoad.h instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AllianceLoad.h"
#include "BenchHttp.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "local/server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace Bench = Kelvo::Bench;
using Bench::Percentile;
using Bench::Post;

bool AllSheets() {
    const char* all = std::getenv("KELVO_BENCH_ALL_SHEETS");
    return all && std::string(all) == "1";
}

/// Signs in as its own account and then times each request.
void RunClient(uint16_t port, int index, int requests, int pace, std::vector<double>& latencies) {
    const std::string version = Bench::kVersionPath;
    const std::string token = Bench::SignIn(port, "bench" + std::to_string(index)).token;
    std::string configuration = "0";
    if (!AllSheets())
        configuration = Bench::ConfigurationOf(Post(
            port, version + "getplayerdata", Engine::UrlForm::Encode({{"token", token}, {"clientVersion", "0.1.0"}})));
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
            form.emplace_back("buffer0", Bench::BufferBatch("b" + uid));
        else
            form.insert(form.end(), {{"clientVersion", "0.1.0"}, {"sendOnlyDiffSheets", "True"}});
        const auto start = Clock::now();
        const std::string reply =
            Post(port, version + (buffered ? "processbuffer" : "getplayerdata"), Engine::UrlForm::Encode(form));
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!Bench::Succeeded(reply)) std::fprintf(stderr, "a failed reply: %s\n", reply.c_str());
        latencies.push_back(elapsed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    if (argc > 1 && std::string(argv[1]) == "alliances") return Bench::RunAllianceLoad(argc - 1, argv + 1);
    const int clients = argc > 1 ? std::atoi(argv[1]) : 50;
    const int requests = argc > 2 ? std::atoi(argv[2]) : 200;
    const int pace = argc > 3 ? std::atoi(argv[3]) : 0;
    const std::filesystem::path file =
        argc > 4 ? std::filesystem::path(argv[4]) : std::filesystem::temp_directory_path() / "kelvo-bench-server.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);

    Kelvo::Local::GameServerSettings settings;
    settings.databaseFile = file;
    settings.identityKey = Bench::kIdentityKey;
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
