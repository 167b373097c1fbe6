#include "engine/app/Application.h"
#include "engine/app/BootScene.h"
#include "engine/app/CommandLine.h"

int main(int argc, char** argv) {
    Engine::AppOptions options;
    Engine::CommandLine line("Kelvo Orvands", options);
    if (auto exit = line.Parse(argc, argv)) return *exit;

    // TODO(start): start the launcher once the game's start-up exists; until then the boot scene shows.
    options.quitOnBack = true;
    Engine::Application app(options, argv[0]);
    if (!app.Start(Engine::AppClock::Real, Engine::BootScene::Load)) return 1;
    return app.Run();
}
