/*
 * Runs the game once per verb and turns what happened into printed lines and an exit code. The
 * constructor prepares the options and the scripted input; each verb then copies those options,
 * settles a data folder, builds an Application, starts it and hands over to the code that plays,
 * checks or draws. Scenarios from a file and from text meet in Play. UseWindow changes state that
 * later runs read, so it has to be called before them.
 */
#include "engine/drive/DriveVerbs.h"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/BootScene.h"
#include "engine/drive/Bench.h"
#include "engine/drive/ContentChecks.h"
#include "engine/drive/DriveRunner.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Gallery.h"
#include "engine/drive/InjectedInput.h"
#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "engine/drive/UiDriveScreen.h"
#include "engine/drive/WindowInput.h"
#include "engine/platform/Device.h"
#include "engine/platform/ServerProcess.h"
#include "engine/render/GraphicsQuality.h"

namespace Engine {

namespace {

/// A data folder of the run's own when none is given, removed at the end, so runs never share a player.
class RunFolder {
public:
    // Fills in `options.dataDir`, so it must run before the Application is built from those
    // options. When the caller named a folder, m_Path stays empty, which tells the destructor to
    // leave that folder alone.
    explicit RunFolder(AppOptions& options) {
        if (!options.dataDir.empty()) return;
        m_Path = std::filesystem::temp_directory_path() / ("kelvo-drive-" + std::to_string(getpid()));
        // Process ids are reused, so a run that ended without its destructor may have left a
        // folder of this name, with its player still inside.
        std::filesystem::remove_all(m_Path);
        options.dataDir = m_Path.string();
    }
    ~RunFolder() {
        // An exception leaving a destructor ends the program, so this takes the overload with an
        // error code and a failed removal goes unreported.
        std::error_code ignored;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    std::filesystem::path m_Path;
};

// Drops the folders and the last extension: `runs/shop.txt` gives `shop`.
std::string NameOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// Without an expected failure, passing gives 0 and failing 1. With one, passing gives 1, and so
// does failing for another reason.
int Report(const DriveOutcome& outcome, const Scenario& scenario, const std::string& file) {
    if (scenario.expectedFailure.empty()) {
        if (outcome.passed) std::printf("passed: %s\n", file.c_str());
        if (!outcome.passed) std::printf("failed: %s\n%s\n", file.c_str(), outcome.report.c_str());
        return outcome.passed ? 0 : 1;
    }
    // The expected text need only occur somewhere in the failure: `nothing was remembered` accepts
    // `kept same: nothing was remembered`.
    if (!outcome.passed && outcome.failure.find(scenario.expectedFailure) != std::string::npos) {
        std::printf("failed as expected (%s): %s\n", scenario.expectedFailure.c_str(), file.c_str());
        return 0;
    }
    std::printf("expected to fail of \"%s\" but %s: %s\n%s\n", scenario.expectedFailure.c_str(),
                outcome.passed ? "passed" : "failed otherwise", file.c_str(), outcome.report.c_str());
    return 1;
}

}  // namespace

DriveVerbs::DriveVerbs(AppOptions options, std::string executable, Application::Boot startUp,
                       std::shared_ptr<RunCalendar> calendar)
    : m_Options(std::move(options)),
      m_Executable(std::move(executable)),
      m_StartUp(std::move(startUp)),
      m_Calendar(std::move(calendar)) {
    m_Options.offscreen = true;
    // A run only notes the pages the game opens (the `opened` step reads them); it starts no browser.
    Device::RecordUrlsOnly(true);
    InjectedInput::Install();
    UiDriveScreen::Install();
    DriveScreen::InstallRegistered();
}

// The returned function holds its own copies of both steps, so it does not read this object when
// it runs. Either step may be empty and is then skipped, since calling an empty std::function
// throws.
Application::Boot DriveVerbs::Booting(Application::Boot scenes) const {
    return [startUp = m_StartUp, scenes = std::move(scenes)](Application& app) {
        if (startUp) startUp(app);
        if (scenes) scenes(app);
    };
}

// Only Play reads m_Clock. The other verbs name the virtual clock themselves, but the offscreen
// setting reaches them too.
void DriveVerbs::UseWindow() {
    m_Options.offscreen = false;
    m_Clock = AppClock::Real;
}

int DriveVerbs::Run(const std::string& file) {
    std::string error;
    auto scenario = Scenario::Load(file, error);
    if (!scenario) {
        std::printf("failed: %s\n", error.c_str());
        return 1;
    }
    return Play(*scenario, NameOf(file), file);
}

int DriveVerbs::RunText(const std::string& name, const std::string& text) {
    std::string error;
    auto scenario = Scenario::Parse(text, error);
    if (!scenario) {
        std::printf("failed: %s: %s\n", name.c_str(), error.c_str());
        return 1;
    }
    return Play(*scenario, name, name);
}

int DriveVerbs::Play(const Scenario& scenario, const std::string& name, const std::string& file) {
    // RunFolder writes into this copy. In m_Options its path would look like a folder the caller
    // gave, and the next run would neither clear nor remove it.
    AppOptions options = m_Options;
    // Declared before the Application, so it is destroyed after it, on the early returns too: the
    // folder goes only once the game is gone.
    RunFolder folder(options);
    Application app(options, m_Executable);
    DriveSession session(app);
    Application::Boot boot = BootScene::Load;
    // The scenario's own scenes replace the default boot rather than add to it.
    if (!scenario.boot.empty()) boot = [paths = scenario.boot](Application&) { BootScene::LoadScenes(paths); };
    if (!app.Start(m_Clock, Booting(boot), m_Calendar)) return 1;
    if (m_Clock == AppClock::Real) WindowInput::Install(app);
    const DriveOutcome outcome = DriveRunner::Run(session, scenario, name);
    return Report(outcome, scenario, file);
}

int DriveVerbs::CheckContent() {
    AppOptions options = m_Options;
    RunFolder folder(options);
    Application app(options, m_Executable);
    // The empty function means no scenes are loaded: only the program's own start runs.
    if (!app.Start(AppClock::Virtual, Booting({}), m_Calendar)) return 1;
    const auto problems = ContentChecks::RunAll();
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("content check: %zu families, %zu problems\n", ContentChecks::families().size(), problems.size());
    return problems.empty() ? 0 : 1;
}

// The tool runs while the Application and its data folder still exist; both go after its result is
// taken.
int DriveVerbs::RunTool(const std::function<int()>& tool) {
    AppOptions options = m_Options;
    RunFolder folder(options);
    Application app(options, m_Executable);
    if (!app.Start(AppClock::Virtual, Booting({}), m_Calendar)) return 1;
    return tool();
}

int DriveVerbs::WriteGallery(const std::string& folder, const std::string& pages) {
    AppOptions options = m_Options;
    RunFolder data(options);
    Application app(options, m_Executable);
    if (!app.Start(AppClock::Virtual, Booting({}), m_Calendar)) return 1;
    const auto failed = Gallery::WriteAll(app, folder, pages);
    // Counts the pages the prefix selects, including those that failed. An empty prefix selects
    // every page. The problems are counted by line, so one flat page with two error lines adds
    // three.
    const auto drawn = std::count_if(Gallery::pages().begin(), Gallery::pages().end(),
                                     [&](const Gallery::Page& page) { return page.name.starts_with(pages); });
    for (const std::string& problem : failed) std::printf("failed: %s\n", problem.c_str());
    std::printf("gallery: %zu pages in %s, %zu problems\n", static_cast<size_t>(drawn), folder.c_str(), failed.size());
    return failed.empty() ? 0 : 1;
}

int DriveVerbs::Monkey(double minutes, const std::string& account) {
    AppOptions options = m_Options;
    RunFolder folder(options);
    Application app(options, m_Executable);
    DriveSession session(app);
    if (!app.Start(AppClock::Virtual, Booting(BootScene::Load), m_Calendar)) return 1;
    const MonkeyOutcome outcome = Monkey::Run(session, minutes, account);
    std::printf(
        "monkey: %d taps (%d landed), %d drags, %d backs, %d restarts (%d kept checked, %d with a request in flight, "
        "%d held back), %d others\n",
        outcome.taps, outcome.landed, outcome.drags, outcome.backs, outcome.restarts, outcome.kept, outcome.unquiet,
        outcome.heldRestarts, outcome.others);
    std::string windows;
    for (const std::string& window : outcome.windows) windows += (windows.empty() ? "" : ", ") + window;
    std::printf("monkey: %zu windows seen: %s\n", outcome.windows.size(), windows.c_str());
    if (!outcome.passed) std::printf("failed: %s\n", outcome.failure.c_str());
    return outcome.passed ? 0 : 1;
}

// The server must be up before the Application is built, because its address goes into the
// options. Without a server the address given in the options stands.
int DriveVerbs::Kills(int kills, ServerProcess* server) {
    AppOptions options = m_Options;
    if (server) {
        if (!server->Start()) {
            std::printf("failed: the game server did not start\n");
            return 1;
        }
        options.serverUrl = server->url();
    }
    RunFolder folder(options);
    Application app(options, m_Executable);
    DriveSession session(app);
    if (!app.Start(AppClock::Virtual, Booting(BootScene::Load), m_Calendar)) return 1;
    // Measures real time, not game time, and leaves out the start-up.
    const auto began = std::chrono::steady_clock::now();
    const KillOutcome outcome = KillRun::Run(session, kills, server);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string rounds;
    // Each entry brings its own leading comma, as the list follows straight after `in flight`: `,
    // fight 3, shop 2`.
    for (const auto& [name, count] : outcome.rounds) rounds += fmt::format(", {} {}", name, count);
    std::printf(
        "kills: %d of the game and %d of the server, %d with a request in flight%s; %d compared with the "
        "server; %d rounds stuck; %.0f s\n",
        outcome.clientKills, outcome.serverKills, outcome.inFlight, rounds.c_str(), outcome.compared, outcome.stuck,
        seconds);
    if (!outcome.passed) std::printf("failed: %s\n", outcome.failure.c_str());
    return outcome.passed ? 0 : 1;
}

int DriveVerbs::Bench(int enemies, int frames, int drawnFrames, int quality) {
    AppOptions options = m_Options;
    RunFolder folder(options);
    Application app(options, m_Executable);
    if (!app.Start(AppClock::Virtual, Booting({}), m_Calendar)) return 1;
    // Preset 0 is a real choice, so only a negative number leaves the quality alone.
    if (quality >= 0) GraphicsQuality::current().SetLevel(quality);
    std::printf("%s\n", RunDriveBench(enemies, frames, drawnFrames).c_str());
    // The numbers are not judged here: a slow result still exits with 0.
    return 0;
}

}  // namespace Engine
