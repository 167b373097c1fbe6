#include <gtest/gtest.h>

#include <chrono>

#include "engine/drive/DriveFixture.h"
#include "engine/drive/DriveSession.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Window.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Testing {
namespace {

std::vector<std::string> g_Heard;

/// Writes down the application hooks it hears.
class HookListener : public Component {
public:
    static void Describe(Type<HookListener>& type) { type.Name("DriveTest::HookListener").Base<Component>(); }

private:
    void OnApplicationFocus(bool focused) override { g_Heard.push_back(focused ? "focus" : "focus lost"); }
    void OnApplicationQuit() override { g_Heard.push_back("quit"); }
    void OnDestroy() override { g_Heard.push_back("destroyed"); }
};

/// A small offscreen game, its data in the test's own folder.
AppOptions SmallOffscreen(const std::filesystem::path& shots) {
    AppOptions options;
    options.offscreen = true;
    options.width = 108;
    options.height = 192;
    options.dataDir = (shots / "data").string();
    return options;
}

TEST_F(DriveTest, ACleanEndLosesFocusBeforeQuittingAndAKillSaysNothing) {
    int boots = 0;
    Application app(SmallOffscreen(shots), std::filesystem::canonical("/proc/self/exe").string());
    ASSERT_TRUE(app.Start(AppClock::Virtual, [&](Application&) {
        ++boots;
        GameObject::Create("Listener")->AddComponent<HookListener>();
    }));
    app.RunFrame(false);
    g_Heard.clear();

    app.Restart(false);
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"focus lost", "quit", "destroyed"}));
    EXPECT_EQ(boots, 2);

    g_Heard.clear();
    app.Restart(true);
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"destroyed"})) << "a killed game hears no hooks";
    EXPECT_EQ(boots, 3);

    // The window's own focus reaches the components; a window closed after losing it does not lose it twice.
    g_Heard.clear();
    InputSystem::Inject(InputEvent::Of(InputEvent::Kind::FocusLost));
    app.RunFrame(false);
    InputSystem::Inject(InputEvent::Of(InputEvent::Kind::FocusGained));
    app.RunFrame(false);
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"focus lost", "focus"}));
    g_Heard.clear();
    InputSystem::Inject(InputEvent::Of(InputEvent::Kind::Quit));
    app.RunFrame(false);
    EXPECT_TRUE(app.quitRequested());
    app.Shutdown();
    EXPECT_EQ(g_Heard, (std::vector<std::string>{"focus lost", "quit", "destroyed"}));
    app.Shutdown();
    EXPECT_EQ(g_Heard.size(), 3u) << "a second shutdown does nothing";
}

// A scenario played in a real window waits real time, and its game keeps the run's dates, which the run's server
// reads, until it shuts down.
TEST_F(DriveTest, OnTheRealClockADrivenGameWaitsRealTimeAndKeepsTheRunsDates) {
    InputSystem::Reset();
    Application app(SmallOffscreen(shots), std::filesystem::canonical("/proc/self/exe").string());
    auto calendar = std::make_shared<RunCalendar>();
    ASSERT_TRUE(app.Start(AppClock::Real, [](Application&) {}, calendar));
    DriveSession session(app);
    const auto began = std::chrono::steady_clock::now();
    session.Pass(0.3);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 0.3);
    EXPECT_FALSE(session.WaitUntil([] { return false; }, 0.1));
    EXPECT_GE(Calendar::gameMilliseconds(), RunCalendar::kFirstDay + 300);
    EXPECT_LT(Calendar::gameMilliseconds(), RunCalendar::kFirstDay + 60'000);
    app.Shutdown();
    EXPECT_NEAR(static_cast<double>(Calendar::gameMilliseconds()),
                static_cast<double>(Calendar::System()->nowMilliseconds()), 1000)
        << "back on the system's clock";
}

// On the real clock a restart quits the game as a program and starts it as a new one: the old window closes with
// the quit hooks (none when killed), a new one opens, the boot runs again, and the run's dates go on.
TEST_F(DriveTest, OnTheRealClockARestartClosesTheWindowAndStartsTheGameAnew) {
    InputSystem::Reset();
    int boots = 0;
    Application app(SmallOffscreen(shots), std::filesystem::canonical("/proc/self/exe").string());
    auto calendar = std::make_shared<RunCalendar>();
    ASSERT_TRUE(app.Start(
        AppClock::Real,
        [&](Application&) {
            ++boots;
            GameObject::Create("Listener")->AddComponent<HookListener>();
        },
        calendar));
    app.RunFrame(false);
    const struct {
        bool kill;
        std::vector<std::string> heard;
    } cases[] = {{false, {"focus lost", "quit", "destroyed"}}, {true, {"destroyed"}}};
    for (const auto& restart : cases) {
        const uint32_t before = app.window().Id();
        g_Heard.clear();
        app.Restart(restart.kill);
        EXPECT_EQ(g_Heard, restart.heard) << (restart.kill ? "killed" : "quit");
        EXPECT_NE(app.window().Id(), before) << "a new window";
        app.RunFrame(false);
    }
    EXPECT_EQ(boots, 3);
    EXPECT_EQ(app.restarts(), 2);
    EXPECT_GE(Calendar::gameMilliseconds(), RunCalendar::kFirstDay);
    EXPECT_LT(Calendar::gameMilliseconds(), RunCalendar::kFirstDay + 60'000) << "the run's dates";
    app.Shutdown();
}

// A game killed with a finger on the glass boots with none: the first touch of the new game begins where it lands,
// and a press queued for the old game's screens does not reach the new one.
TEST_F(DriveTest, ARestartedGameHoldsNoFingerOfTheOldOne) {
    Application app(SmallOffscreen(shots), std::filesystem::canonical("/proc/self/exe").string());
    ASSERT_TRUE(app.Start(AppClock::Virtual, [](Application&) {}));
    InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {10, 20}));
    app.RunFrame(false);
    ASSERT_EQ(InputSystem::touchCount(), 1);

    for (const bool kill : {true, false}) {
        InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {30, 40}));
        app.Restart(kill);
        app.RunFrame(false);
        EXPECT_EQ(InputSystem::touchCount(), 0) << (kill ? "after a kill" : "after a clean restart");
    }
    InputSystem::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {50, 60}));
    app.RunFrame(false);
    ASSERT_EQ(InputSystem::touchCount(), 1);
    EXPECT_EQ(InputSystem::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(InputSystem::GetTouch(0).position, Vector2(50, 60));
    app.Shutdown();
}

// The back key is the menus' to answer; the game ends when its code asks, as a closed window does, and the game
// that boots after a restart is not on its way out.
TEST_F(DriveTest, TheBackKeyLeavesTheGameRunningAndAQuitAskedByTheGameEndsIt) {
    Application app(SmallOffscreen(shots), std::filesystem::canonical("/proc/self/exe").string());
    ASSERT_TRUE(app.Start(AppClock::Virtual, [](Application&) {}));
    InputSystem::Inject(InputEvent::ForKey(InputEvent::Kind::KeyDown, Key::Escape));
    app.RunFrame(false);
    EXPECT_FALSE(app.quitRequested());

    struct Owner : Object {};
    auto owner = New<Owner>();
    int raised = 0;
    InputSystem::QuitRequested.Add(owner.get(), [&] { ++raised; });
    InputSystem::Quit();
    InputSystem::Quit();
    app.RunFrame(false);
    InputSystem::QuitRequested.RemoveAll(owner.get());
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(raised, 1);

    app.Restart(false);
    app.RunFrame(false);
    EXPECT_FALSE(app.quitRequested());
    app.Shutdown();
}

}  // namespace
}  // namespace Engine::Testing
