/*
 * Pushes SDL events into SDL's own queue and checks what InputSystem makes of them after one
 * Update. The events carry the id of the window that SetUp creates, and the expected positions
 * depend on its size of 540 by 960.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

/// SDL's own events, through a hidden window of the dummy video driver.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
        m_Window = SDL_CreateWindow("input", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        if (!m_Window) GTEST_SKIP() << SDL_GetError();
        // Starting SDL and creating the window can queue events of their own; they are flushed so
        // that a test starts from the events it pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        InputSystem::Reset();
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there may be no window.
        if (m_Window) SDL_DestroyWindow(m_Window);
        SDL_Quit();
        InputSystem::Reset();
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.button = {type, 0, SDL_GetWindowID(m_Window), 0, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        Push(event);
    }
    // The scancode stays zero, so a key is told by its key code and modifiers alone.
    void Key(Uint32 type, SDL_Keycode key, Uint16 modifiers = 0) {
        SDL_Event event{};
        event.key.type = type;
        event.key.windowID = SDL_GetWindowID(m_Window);
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        Push(event);
    }

    SDL_Window* m_Window = nullptr;
};

TEST_F(SdlInputSourceTest, MouseBecomesFingerZeroWithTheOriginBottomLeft) {
    Button(SDL_MOUSEBUTTONDOWN, 10, 20);
    SDL_Event finger{};
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 4, 0.5f, 0.25f, 0, 0, 1, SDL_GetWindowID(m_Window)};
    Push(finger);
    InputSystem::Update();
    ASSERT_EQ(InputSystem::touchCount(), 2);
    EXPECT_EQ(InputSystem::GetTouch(0).fingerId, 0);
    // SDL counts y from the top, so 20 becomes 960 - 20 = 940.
    EXPECT_EQ(InputSystem::GetTouch(0).position, Vector2(10, 940));
    EXPECT_NE(InputSystem::GetTouch(1).fingerId, 0);
    // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270, and 960 - 0.25 * 960
    // = 720.
    EXPECT_EQ(InputSystem::GetTouch(1).position, Vector2(270, 720));
}

TEST_F(SdlInputSourceTest, ControlVPastesAndClosingTheWindowQuits) {
    InputSystem::SetClipboardText("pasted");
    Key(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_Event close{};
    // A window close is pushed with no focus event and no SDL_QUIT; the loss of focus and the quit
    // must both follow from it.
    close.window = {SDL_WINDOWEVENT, 0, SDL_GetWindowID(m_Window), SDL_WINDOWEVENT_CLOSE, 0, 0, 0, 0, 0};
    Push(close);
    InputSystem::Update();
    EXPECT_EQ(InputSystem::inputString(), "pasted");
    EXPECT_TRUE(InputSystem::backPressed());
    EXPECT_FALSE(InputSystem::focused());
    EXPECT_TRUE(InputSystem::quitRequested());
}

}  // namespace
}  // namespace Engine
