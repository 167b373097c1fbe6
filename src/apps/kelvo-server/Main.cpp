#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "local/server/GameServer.h"
#include "local/server/ServerCommandLine.h"
#include "local/server/tls/ServerFrontDoor.h"

namespace {
volatile std::sig_atomic_t g_Stop = 0;

bool Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string(value) == "1";
}
}  // namespace

// kelvo-server [PORT] [DATABASE] [--listen ADDRESS]: the local game server alone, for several clients (--help
// lists the options). The identity key is read from KELVO_IDENTITY_KEY and the store's receipt key from
// KELVO_STORE_KEY and the support desk's credential from KELVO_DESK_KEY, so that they are settings shared with the
// account service, the phone's store and the desk's callers, not built-in values; KELVO_SERVER_CONTROL=1 turns the
// control requests on, for developers, and KELVO_SERVER_JOURNAL=1 keeps the balance journal that a kill run reads.
int main(int argc, char** argv) {
    Kelvo::Local::ServerOptions options;
    if (const auto exit = Kelvo::Local::ServerOptions::Parse(argc, argv, options)) return *exit;
    Kelvo::Local::GameServerSettings settings;
    settings.databaseFile = options.database;
    if (const char* key = std::getenv("KELVO_IDENTITY_KEY")) settings.identityKey = key;
    if (const char* key = std::getenv("KELVO_STORE_KEY")) settings.storeKey = key;
    if (const char* key = std::getenv("KELVO_DESK_KEY")) settings.deskKey = key;
    settings.control = Setting("KELVO_SERVER_CONTROL");
    settings.journal = Setting("KELVO_SERVER_JOURNAL");
    settings.remoteContent = Kelvo::Local::GameServer::RemoteContentBesideProgram();
    if (settings.identityKey.empty())
        Engine::Log::Warning("#LocalServer# KELVO_IDENTITY_KEY is not set: no sign-in succeeds");
    Kelvo::Local::GameServer server(settings);
    Kelvo::Local::ServerFrontDoor door;
    if (!door.Open(server, options)) return 1;
    // The address and the pin go to the standard output, for whoever shares them with the players.
    std::printf("kelvo-server: serving %s\n", door.address().c_str());
    if (door.pin()) std::printf("kelvo-server: certificate pin %s\n", door.pin()->c_str());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { g_Stop = 1; });
    std::signal(SIGTERM, [](int) { g_Stop = 1; });
    while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    door.Close();
    server.Stop();
    return 0;
}
