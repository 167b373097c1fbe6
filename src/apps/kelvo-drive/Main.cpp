/*
 * Turns a command line into one run of the game under a driver. The parser writes the arguments
 * into local variables, and the verb then picks the one call whose result becomes the exit code.
 * Between parsing and that call the census, the server and the calendar are set up, because the
 * driver's runs build on them. The server started here and the driver share the same options and
 * the same calendar object.
 */
#include <cstdio>

#include "engine/app/CommandLine.h"
#include "engine/core/ObjectCensus.h"
#include "engine/drive/DriveVerbs.h"
#include "engine/drive/Monkey.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/ServerProcess.h"
#include "framework/core/startup/ProjectContext.h"
#include "game/mission/runtime/metadata/MissionMetaDataWriter.h"
#include "game/modes/campaign/run/CampaignRun.h"
#include "local/server/GameServer.h"

namespace {

// Prints the problems the writer returns, a line each, and folds them into an exit code: an empty
// list gives 0, one problem or twenty give 1.
int ExtractMetaData(const std::string& folder) {
    const auto problems = Kelvo::MissionMetaDataWriter::WriteAll(folder);
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::AppOptions options;
    // The initial values here and below are the defaults that stand when an argument is left out.
    // The parser fills these variables in place, so they are declared ahead of it and read only
    // after Parse.
    std::string file, folder, pages, account = Engine::Monkey::kNewAccount;
    double minutes = 5;
    int enemies = 200, kills = 0, frames = 300, drawn = 20, quality = -1;
    int from = Kelvo::CampaignRun::kFirstMission, to = Kelvo::CampaignRun::kLastMission, census = 0;
    Engine::CommandLine line("Plays the game without a display, on a virtual clock, or in a real window.", options);
    bool window = false;
    line.AddVerb("run", "Plays a scenario")
        .Positional("file", file, "The scenario (.drive)")
        .Flag("--window", window, "In a real window on the display, on the real clock, through its mouse and keys");
    line.AddVerb("check-content", "Loads all content and reports what is missing");
    line.AddVerb("extract-metadata", "Writes the maps' mission metadata under a content root")
        .Positional("folder", folder, "The content root");
    line.AddVerb("gallery", "Writes a picture of every page")
        .Positional("folder", folder, "Where they go")
        .Option("--pages", pages, "Only the pages whose names start with this");
    line.AddVerb("campaign", "Wins the campaign's missions by auto-play, a line each")
        .OptionalPositional("from", from, "The first mission")
        .OptionalPositional("to", to, "The last mission")
        .Option("--census", census, "After each mission, the classes whose live count changed most");
    line.AddVerb("monkey", "Random taps, drags, backs and restarts")
        .Option("--minutes", minutes, "Game minutes")
        .Option("--account", account, "The account it plays: new, or veteran (past the first mission, at the menu)")
        .Option("--kills", kills, "Kills the game and its server that many times during missions, upgrades, claims");
    line.AddVerb("bench", "Prints the budgets' numbers as JSON")
        .Option("--enemies", enemies, "Enemies")
        .Option("--frames", frames, "Simulated frames timed")
        .Option("--drawn", drawn, "Drawn frames timed after them")
        .Option("--quality", quality, "The engine's quality preset to draw at (0 weakest); the default keeps its own");
    line.RequireVerb();
    // A value from Parse ends the program with that exit code before any server or driver exists;
    // an empty result lets the run go on.
    if (auto exit = line.Parse(argc, argv)) return *exit;
    // Only the campaign verb offers --census, so for the other verbs this stays 0 and the census
    // is not started.
    if (census > 0) Engine::ObjectCensus::Start();

    const std::string verb = line.verb();
    // The game's own server, unless --server names another; the `server` steps act on it. Without --data it
    // keeps nothing, like the run's own data folder. It keeps its dates on the run's calendar, as the game does.
    // A kill run starts the server as a process of its own, so that it can kill it too.
    const auto killed =
        verb == "monkey" && kills > 0 ? Kelvo::Local::GameServer::OwnProcess(options, argv[0]) : nullptr;
    const auto calendar = std::make_shared<Engine::RunCalendar>();
    // With `monkey --kills 3` the server process above stands in for this one, while a plain
    // `monkey` gets this one. It is declared before the driver, so it is destroyed after it.
    const auto server = verb == "check-content" || verb == "extract-metadata" || killed
                            ? nullptr
                            : Kelvo::Local::GameServer::StartForGame(options, calendar);
    // The framework's services start at each boot, before the first scenes, as in the game.
    Engine::DriveVerbs verbs(
        options, argv[0], [](Engine::Application&) { Tarnwick::Core::ProjectContext::StartProgram(); }, calendar);
    // The flag belongs to `run` alone, and the switch to a window has to come before that verb
    // starts playing.
    if (window) verbs.UseWindow();
    if (verb == "run") return verbs.Run(file);
    if (verb == "check-content") return verbs.CheckContent();
    if (verb == "extract-metadata") return verbs.RunTool([&folder] { return ExtractMetaData(folder); });
    if (verb == "gallery") return verbs.WriteGallery(folder, pages);
    if (verb == "campaign") return verbs.RunText("campaign", Kelvo::CampaignRun::Script(from, to, census));
    // The two monkey runs take different inputs: the kill run gets the count and the server
    // process, the plain one the minutes and the account.
    if (verb == "monkey") return kills > 0 ? verbs.Kills(kills, killed.get()) : verbs.Monkey(minutes, account);
    // `bench` needs no test of its own: a verb is required, and the other declared verbs have
    // returned above.
    return verbs.Bench(enemies, frames, drawn, quality);
}
