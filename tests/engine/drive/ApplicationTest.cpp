#include <gtest/gtest.h>

#include "engine/drive/DriveFixture.h"
#include "engine/input/InputSystem.h"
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

}  // namespace
}  // namespace Engine::Testing
