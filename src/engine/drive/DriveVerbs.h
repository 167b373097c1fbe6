#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"

namespace Engine {

class RunCalendar;
class Scenario;
class ServerProcess;

/// The driver's verbs, each a whole run from start-up to exit code, so that the program only parses and calls.
/// Each starts the game offscreen on the virtual clock (a scenario may play in a real window instead); without
/// `--data`, in a fresh data folder that goes when the run ends.
class DriveVerbs {
public:
    /// `startUp` is the program's own start (its services), run before the first scenes at each boot. The game's
    /// dates are those of `calendar`, which the run's own server reads too; none gives each run a fresh one.
    DriveVerbs(AppOptions options, std::string executable, Application::Boot startUp = {},
               std::shared_ptr<RunCalendar> calendar = {});

    /// Plays a scenario; 0 when it went as its first line expects (passing, or failing for the reason given).
    int Run(const std::string& file);
    /// Plays the following scenarios in a real window on the display, on the real clock, with the player's steps
    /// sent as the display's own mouse and keyboard.
    void UseWindow();
    /// Plays a scenario given as text, under a name for its reports and pictures.
    int RunText(const std::string& name, const std::string& text);
    /// Loads everything under the content roots; 0 when nothing is missing or wrong.
    int CheckContent();
    /// Runs a program's own content tool once the content is loaded; its result is the exit code.
    int RunTool(const std::function<int()>& tool);
    /// Writes the gallery's pages and contact sheets.
    /// Every page, or those whose names start with `pages`.
    int WriteGallery(const std::string& folder, const std::string& pages = {});
    /// Plays like a restless child for that many game minutes (`Monkey`), from a new device or a named account.
    int Monkey(double minutes, const std::string& account);
    /// Kills the game, and `server` when there is one, that many times (`KillRun`); the game talks to `server`.
    int Kills(int kills, ServerProcess* server);
    /// Prints the budgets' numbers as JSON, from `frames` simulated and `drawnFrames` drawn frames.
    /// A quality preset below 0 draws with the engine's defaults.
    int Bench(int enemies, int frames = 300, int drawnFrames = 20, int quality = -1);

private:
    /// The program's start, then the scenes.
    Application::Boot Booting(Application::Boot scenes) const;
    int Play(const Scenario& scenario, const std::string& name, const std::string& file);

    AppOptions m_Options;
    std::string m_Executable;
    Application::Boot m_StartUp;
    std::shared_ptr<RunCalendar> m_Calendar;
    AppClock m_Clock = AppClock::Virtual;
};

}  // namespace Engine
