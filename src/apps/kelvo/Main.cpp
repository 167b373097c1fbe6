#include "engine/app/Application.h"
#include "engine/app/BootScene.h"
#include "engine/app/CommandLine.h"
#include "framework/core/startup/ProjectContext.h"
#include "local/server/GameServer.h"

int main(int argc, char** argv) {
    Engine::AppOptions options;
    Engine::CommandLine line("Kelvo Orvands", options);
    if (auto exit = line.Parse(argc, argv)) return *exit;

    // The game's own server, unless --server names another; it outlives every restart of the game.
    const auto server = Kelvo::Local::GameServer::StartForGame(options);
    Engine::Application app(options, argv[0]);
    auto boot = [](Engine::Application& game) {
        Tarnwick::Core::ProjectContext::StartProgram();
        // The boot scene that content/boot.xml names hands over to the game's launcher.
        Engine::BootScene::Load(game);
    };
    if (!app.Start(Engine::AppClock::Real, boot)) return 1;
    return app.Run();
}
