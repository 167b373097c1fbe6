#include "engine/app/Application.h"

#include "engine/app/AtlasContent.h"
#include "engine/app/UiFrame.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/HttpDownloader.h"
#include "engine/core/CosmeticRandom.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/IdRandom.h"
#include "engine/drive/VirtualClock.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/net/websocket/WebSocket.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskLives.h"
#include "engine/ui/DownloadedAtlases.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

namespace {

// The menus' navy, so that an empty frame reads as the game's and not as a fault.
constexpr float kClear[3] = {0x0C / 255.0f, 0x21 / 255.0f, 0x47 / 255.0f};

// On the driver's clock a reply reaches the game on the third frame with no time after it was sent, as one over the
// loopback did when those frames ran while it was on its way, so that runs keep the order of events they had.
constexpr int kVirtualReplyFrames = 3;

// Until the game asks for a frame rate, frames come no faster than a phone's screen shows them. A display whose
// refresh does not hold the swap (a virtual one) drew the boot screen 500 times a second on every core.
constexpr int kDefaultFrameRate = 60;

// Loader and network threads each got a heap arena of their own, and the freed memory scattered over them was
// never given back: the resident size rose by about 2 MB with every mission. Two arenas keep it flat.
void LimitHeapArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// While the boot screen waits, from the second frame on, so that the first one shows at once, the driver builds
/// the shaders that the first screens would otherwise wait for (about 0.2 s of a software rasteriser's time), and
/// the renderer the programs that the last run drew with.
void WarmUpAfterFirstFrame() {
    static int step = -1;
    static int frames = 0;
    if (step >= 0) return;
    step = Frame::Add(FramePhase::Input, [] {
        if (++frames < 2) return;
        WarmUpDriverShaders();
        if (Renderer* renderer = WorldRendering::renderer()) WarmUpRememberedPrograms(renderer->shaders());
        Frame::Remove(step);
    });
}

}  // namespace

Application::Application(AppOptions options, const std::string& executable)
    : m_Options(std::move(options)), m_Executable(executable) {}

namespace {
const Application* g_Running = nullptr;
}  // namespace

Application::~Application() {
    Shutdown();
    if (g_Running == this) g_Running = nullptr;
}

const AppOptions* Application::runningOptions() { return g_Running ? &g_Running->options() : nullptr; }

bool Application::Start(AppClock clock, Boot boot, std::shared_ptr<RunCalendar> calendar) {
    m_Boot = std::move(boot);
    g_Running = this;
    // The driver's real time starts at zero and stands there until its clock runs: a start-up that took longer
    // would otherwise move every real-time deadline of the run, and the roundings of their sums with it.
    if (clock == AppClock::Virtual) Time::SetRealTimeSource([] { return 0.0; });
    LimitHeapArenas();
    UseFolders();
    SeedRandom();
    if (clock == AppClock::Virtual) IdRandom::Seed(m_Options.seed);
    LoadContent();
    if (!OpenWindow()) {
        Time::SetRealTimeSource({});
        IdRandom::Unseed();
        return false;
    }
    m_Loop = std::make_unique<FrameLoop>();
    if (clock == AppClock::Virtual) {
        m_VirtualClock = std::make_unique<VirtualClock>(*m_Loop, std::move(calendar));
        m_VirtualClock->AddInFlight([] { return HttpClient::Shared().pending() > 0; }, "an HTTP request");
        m_VirtualClock->AddInFlight([this] { return m_Downloader && m_Downloader->running() > 0; }, "a download");
        m_VirtualClock->AddSettler([] { return HttpClient::Shared().Settle(); });
        m_VirtualClock->AddSettler([this] { return !m_Downloader || m_Downloader->Settle(); });
        // The push channel is in flight from a frame sent until the server has answered it.
        m_VirtualClock->AddInFlight([] { return WebSocket::AnyAwaiting(); }, "a web socket frame");
        m_VirtualClock->AddSettler([] { return WebSocket::SettleAll(); });
        HttpClient::Shared().SendInTurn(true);
        HttpClient::Shared().DeliverAfterPolls(kVirtualReplyFrames);
    } else if (calendar) {
        // A driven game on the real clock keeps the dates of the run, which its server reads too.
        m_Calendar = std::move(calendar);
        m_Calendar->SetElapsed(Time::realtimeSinceStartup());
        Calendar::UseForGame(m_Calendar);
    }
    JoinFrame();
    // Offscreen runs draw only the pictures asked for, and pay for the shaders of those when they come.
    if (!m_Options.offscreen) WarmUpAfterFirstFrame();
    m_Ui = std::make_unique<UiFrame>(*m_Window);
    m_Started = true;
    if (m_Boot) m_Boot(*this);
    return true;
}

void Application::UseFolders() {
    if (!m_Options.dataDir.empty()) DataFolder::Set(m_Options.dataDir);
}

void Application::LoadContent() {
    Assets::Settings settings;
    settings.contentRoots = ContentIndex::FindRoots(m_Executable, m_Options.contentDir);
    if (settings.contentRoots.empty()) Log::Error("#App# no content folder found for {}", m_Executable);
    // Remote content comes over HTTP and stays downloaded across restarts.
    m_Downloader = New<HttpDownloader>();
    settings.downloader = m_Downloader;
    settings.cacheFolder = DataFolder::Path() / "bundles";
    ResourceIndex::SetRoots(settings.contentRoots);
    Assets::Initialize(std::move(settings));
    Assets::AddProvider(New<DownloadedAtlases>());
    AtlasContent::Load();
}

bool Application::OpenWindow() {
    WindowSettings settings;
    settings.width = m_Options.width;
    settings.height = m_Options.height;
    settings.offscreen = m_Options.offscreen;
    // Offscreen frames are read back, never shown: waiting for a display's refresh would only slow them.
    settings.vsync = !m_Options.offscreen;
    m_Window = Window::Open(settings, std::exchange(m_ClosingWindow, {}));
    if (!m_Window) return false;
    InputSystem::Install();
    InputSystem::SetScreenSize(m_Window->DrawableSize());
    if (m_Options.safeInsets.size() == 4) {
        const std::vector<int>& insets = m_Options.safeInsets;
        Screen::SetSafeInsets(Vector4(insets[0], insets[1], insets[2], insets[3]));
    }
    m_Window->Resized.Add(m_Window.get(), [](Vector2Int size) {
        InputSystem::SetScreenSize(size);
        RedrawGate::Shared().Force();
    });
    m_Window->Exposed.Add(m_Window.get(), [] { RedrawGate::Shared().Force(); });
    // In a real window a frame whose picture cannot differ from the last is not drawn again; a run without a
    // display draws only the pictures it asks for, and every one of them.
    RedrawGate::Shared().SetEnabled(!m_Options.offscreen);
    RedrawGate::Shared().SetRedraw([] { Frame::Run(FramePhase::Render); });
    // The window's focus reaches every active component, as a phone's app switching would.
    InputSystem::FocusChanged.Add(m_Window.get(), [this](bool focused) {
        if (focused == m_Focused) return;
        m_Focused = focused;
        SceneManager::BroadcastFocus(focused);
    });
    // Minimising pauses the application and restoring resumes it, as a phone's app going to the background.
    InputSystem::PauseChanged.Add(m_Window.get(), [](bool paused) { SceneManager::BroadcastPause(paused); });
    WorldRendering::SetWindow(m_Window);
    ScreenTexture::SetWindow(m_Window);
    return true;
}

void Application::JoinFrame() {
    // Whatever the features draw goes over the menus' colour; a frame where nothing draws is still defined.
    // First the frame is signed: one that shows nothing new is not drawn at all.
    m_ClearStep = Frame::Add(
        FramePhase::Render,
        [this] {
            m_Window->MakeCurrent();
            m_Window->CheckSize();
            if (!RedrawGate::Shared().Decide()) return;
            glBindFramebuffer(GL_FRAMEBUFFER, m_Window->Framebuffer());
            const Vector2Int size = m_Window->DrawableSize();
            glViewport(0, 0, size.x, size.y);
            glClearColor(kClear[0], kClear[1], kClear[2], 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        },
        -1000);
}

void Application::RunFrame(bool draw) {
    if (m_VirtualClock) {
        m_VirtualClock->RunFrame(draw);
    } else {
        if (m_Calendar) m_Calendar->SetElapsed(Time::realtimeSinceStartup());
        m_Loop->RunFrame(draw);
    }
    FollowInput();
    if (draw && !m_Options.offscreen && RedrawGate::Shared().drawing()) m_Window->Present();
}

void Application::FollowInput() {
    if (InputSystem::quitRequested()) RequestQuit();
}

int Application::Run() {
    while (!m_QuitRequested) RunPacedFrame();
    Shutdown();
    return 0;
}

void Application::RunPacedFrame() {
    const auto started = std::chrono::steady_clock::now();
    RunFrame(true);
    // On the real clock a frame lasts at least the target frame rate's share of a second.
    const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
    if (!m_VirtualClock) std::this_thread::sleep_until(started + std::chrono::duration<double>(1.0 / rate));
}

WindowImage Application::Picture() {
    RedrawGate::Shared().Force();
    // While a request is under way the virtual clock runs no frame, and the window would still hold the last
    // picture drawn: the frame is drawn as it stands.
    if (m_VirtualClock && m_VirtualClock->inFlight()) {
        Frame::Run(FramePhase::Render);
    } else {
        RunFrame(true);
    }
    return m_Window->ReadPixels();
}

void Application::Restart(bool kill) {
    if (!m_Started) return;
    ++m_Restarts;
    m_QuitRequested = false;
    if (!m_VirtualClock) {
        // A game in a window quits as a program does and starts as a new one; only the GL context goes on into
        // the new window, as the objects made in it are held by what the engine keeps between lives.
        Boot boot = m_Boot;
        std::shared_ptr<RunCalendar> calendar = m_Calendar;
        Ref<Window> window = m_Window;
        Stop(!kill);
        m_ClosingWindow = std::move(window);
        InputSystem::LetGo();
        if (!Start(AppClock::Real, std::move(boot), std::move(calendar)))
            throw std::runtime_error("the game could not open its window again");
        return;
    }
    EndGame(!kill);
    // The game that boots is a new process: a finger or key held in the old one is not held in it, and an event
    // meant for the old one's screens does not reach the new one's.
    InputSystem::LetGo();
    SeedRandom();
    if (m_Boot) m_Boot(*this);
}

void Application::SeedRandom() {
    Random::SeedShared(m_Options.seed + static_cast<uint32_t>(m_Restarts));
    CosmeticRandom::Seed(m_Options.seed + static_cast<uint32_t>(m_Restarts));
}

void Application::EndGame(bool clean) {
    // The game's tasks end with its process, killed or quit: none resumes into the world torn down below, nor into
    // the next game.
    EndEveryTask();
    if (clean) {
        // A closed window has lost its focus already.
        if (m_Focused) SceneManager::BroadcastFocus(false);
        SceneManager::BroadcastQuit();
    }
    m_Focused = true;
    SceneManager::UnloadAll();
    // A frame lets deferred destruction run, so nothing of the old game reaches the next one; what that began ends
    // with the rest.
    m_Loop->Step(0, false);
    EndEveryTask();
}

void Application::Stop(bool clean) {
    if (!m_Started) return;
    m_Started = false;
    EndGame(clean);
    // The templates go with the game that read them, while the scene machinery they were made for is still here.
    SceneFile::ForgetPrefabs();
    m_Ui.reset();
    Frame::Remove(m_ClearStep);
    InputSystem::FocusChanged.RemoveAll(m_Window.get());
    InputSystem::PauseChanged.RemoveAll(m_Window.get());
    InputSystem::Uninstall();
    if (Renderer* renderer = WorldRendering::renderer(); renderer && !m_Options.offscreen)
        RememberPrograms(renderer->shaders());
    WorldRendering::SetWindow({});
    ScreenTexture::SetWindow({});
    RedrawGate::Shared().SetEnabled(false);
    RedrawGate::Shared().SetRedraw({});
    if (m_VirtualClock) {
        HttpClient::Shared().SendInTurn(false);
        HttpClient::Shared().DeliverAfterPolls(1);
    }
    if (m_VirtualClock) IdRandom::Unseed();
    m_VirtualClock.reset();
    if (m_Calendar) Calendar::UseForGame({});
    m_Calendar.reset();
    m_Loop.reset();
    m_Window = {};
}

Window& Application::window() { return *m_Window; }

FrameLoop& Application::loop() { return *m_Loop; }

}  // namespace Engine
