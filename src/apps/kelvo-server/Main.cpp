#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "local/server/GameServer.h"

namespace {
volatile std::sig_atomic_t g_Stop = 0;
}

// kelvo-server [PORT] [DATABASE]: the local game server alone, for several clients. The identity key is read
// from KELVO_IDENTITY_KEY and the store's receipt key from KELVO_STORE_KEY, so that they are settings shared with
// the account service and the phone's store, not built-in values; KELVO_SERVER_CONTROL=1 turns the control
// requests on, for developers, and KELVO_SERVER_JOURNAL=1 keeps the balance journal that a kill run reads.
int main(int argc, char** argv) {
    Kelvo::Local::GameServerSettings settings;
    const int port = argc > 1 ? std::atoi(argv[1]) : 8640;
    settings.databaseFile = argc > 2 ? argv[2] : "kelvo-server.db";
    if (const char* key = std::getenv("KELVO_IDENTITY_KEY")) settings.identityKey = key;
    if (const char* key = std::getenv("KELVO_STORE_KEY")) settings.storeKey = key;
    const char* control = std::getenv("KELVO_SERVER_CONTROL");
    settings.control = control && std::string(control) == "1";
    const char* journal = std::getenv("KELVO_SERVER_JOURNAL");
    settings.journal = journal && std::string(journal) == "1";
    settings.remoteContent = Kelvo::Local::GameServer::RemoteContentBesideProgram();
    if (settings.identityKey.empty())
        Engine::Log::Warning("#LocalServer# KELVO_IDENTITY_KEY is not set: no sign-in succeeds");
    Kelvo::Local::GameServer server(settings);
    if (!server.Start(static_cast<uint16_t>(port))) {
        Engine::Log::Error("#LocalServer# cannot listen on port {}", port);
        return 1;
    }
    std::signal(SIGINT, [](int) { g_Stop = 1; });
    std::signal(SIGTERM, [](int) { g_Stop = 1; });
    while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
