#include "engine/app/Application.h"
#include "engine/app/BootScene.h"
#include "engine/app/CommandLine.h"
#include "local/server/GameServer.h"

int main(int argc, char** argv) {
    Engine::AppOptions options;
    Engine::CommandLine line("Kelvo Orvands", options);
    if (auto exit = line.Parse(argc, argv)) return *exit;

    // The game's own server, unless --server names another; it outlives every restart of the game.
    const auto server = Kelvo::Local::GameServer::StartForGame(options);
    // TODO(start): start the launcher once the game's start-up exists; until then the boot scene shows.
    options.quitOnBack = true;
    Engine::Application app(options, argv[0]);
    if (!app.Start(Engine::AppClock::Real, Engine::BootScene::Load)) return 1;
    return app.Run();
}
