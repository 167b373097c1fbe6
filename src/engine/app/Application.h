#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/AppOptions.h"
#include "engine/core/Ref.h"
#include "engine/platform/WindowImage.h"

namespace Engine {

class FrameLoop;
class HttpDownloader;
class RunCalendar;
class UiFrame;
class VirtualClock;
class Window;

/// How a program's frames keep time: the game's real clock, or the driver's virtual one.
enum class AppClock : uint8_t { Real, Virtual };

/// The start-up every program shares: the data folder, the seed, the content, the window and the frame loop,
/// and a clean end (focus lost, then the quit hooks). What the program shows first is its boot step, which runs
/// at start and again at each restart.
class Application {
public:
    using Boot = std::function<void(Application&)>;

    Application(AppOptions options, const std::string& executable);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// False, with an error line, when there is no window to draw into. On the virtual clock the game's dates are
    /// those of `calendar` (a fresh one when none is given), and its ids are drawn from the seed; on the real clock,
    /// those of `calendar` when one is given, else the device's.
    bool Start(AppClock clock, Boot boot, std::shared_ptr<RunCalendar> calendar = {});
    /// One frame; drawn only when asked (the game asks every frame, the driver only for pictures).
    void RunFrame(bool draw);
    /// Frames until something asks to quit; the game's loop. The exit code.
    int Run();
    /// One drawn frame, lasting at least the target frame rate's share of a second on the real clock.
    void RunPacedFrame();
    /// Draws a frame and reads it back.
    WindowImage Picture();
    /// Ends the running game and boots it again: cleanly, with its quit hooks, or as if the process died. On the
    /// real clock the game quits as a program does, its window closed, and starts as a new one: a new window, the
    /// content read again, and only what it saved kept.
    void Restart(bool kill);
    /// Puts another boot step in place of the program's for the restarts to come; the one it replaces comes back.
    Boot SwapBoot(Boot boot) {
        std::swap(boot, m_Boot);
        return boot;
    }
    /// Focus loss, then the quit hooks, then every scene goes. Safe to call twice.
    void Shutdown() { Stop(true); }

    void RequestQuit() { m_QuitRequested = true; }
    bool quitRequested() const { return m_QuitRequested; }
    const AppOptions& options() const { return m_Options; }
    /// The options of the program that has started and not yet gone, for what the command line configures (the
    /// game server's address); none outside a running program.
    static const AppOptions* runningOptions();
    Window& window();
    FrameLoop& loop();
    /// The virtual clock, or none on the real one.
    VirtualClock* virtualClock() { return m_VirtualClock.get(); }
    /// Restarts so far; scenario steps and benches read it to tell one life of the game from the next.
    int restarts() const { return m_Restarts; }

private:
    void UseFolders();
    void LoadContent();
    bool OpenWindow();
    void JoinFrame();
    void FollowInput();
    void EndGame(bool clean);
    /// Ends the game and lets go of all it holds, the window last; `clean` gives it its focus loss and quit hooks.
    void Stop(bool clean);
    /// The game's random streams for this life of it.
    void SeedRandom();

    AppOptions m_Options;
    std::string m_Executable;
    Boot m_Boot;
    Ref<Window> m_Window;
    /// The window of the game that quit, until the new one has taken over its context.
    Ref<Window> m_ClosingWindow;
    Ref<HttpDownloader> m_Downloader;
    std::unique_ptr<FrameLoop> m_Loop;
    std::unique_ptr<VirtualClock> m_VirtualClock;
    /// The run's dates on the real clock, when the driver gave them.
    std::shared_ptr<RunCalendar> m_Calendar;
    std::unique_ptr<UiFrame> m_Ui;
    int m_ClearStep = -1;
    int m_Restarts = 0;
    bool m_Started = false, m_QuitRequested = false;
    /// Whether the components were last told of focus gained; a game starts focused.
    bool m_Focused = true;
};

}  // namespace Engine
