/*
 * Feeds the static InputSystem injected events, one simulated frame at a time, and checks the
 * touches, keys, text edits and window events that come out. A step injects its events, calls
 * Update once and then reads what that frame reports, so the order of the Frame calls in a test is
 * part of what is checked. InputSystem is shared by the whole process, which is why the fixture
 * resets it and switches script mode both before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputSystem::Reset();
        InputSystem::UseScript(true);
    }
    void TearDown() override {
        InputSystem::Reset();
        InputSystem::UseScript(false);
    }

    /// Injects the events and runs one frame; returns the phases of finger `finger` seen in it.
    std::vector<TouchPhase> Frame(std::initializer_list<InputEvent> events, int finger = 0) {
        for (const auto& event : events) InputSystem::Inject(event);
        InputSystem::Update();
        std::vector<TouchPhase> phases;
        // Touches of other fingers are dropped here, so an empty result says that this finger was
        // not seen, not that the frame had no touches.
        for (const auto& touch : InputSystem::touches())
            if (touch.fingerId == finger) phases.push_back(touch.phase);
        return phases;
    }
};

using Phases = std::vector<TouchPhase>;

TEST_F(InputSystemTest, MouseIsReportedEveryFrameWhileHeld) {
    EXPECT_EQ(Frame({InputEvent::Pointer(Kind::PointerDown, {10, 20})}), Phases{TouchPhase::Began});
    // A held pointer is reported even in a frame without events.
    EXPECT_EQ(Frame({}), Phases{TouchPhase::Stationary});
    EXPECT_EQ(Frame({InputEvent::Pointer(Kind::PointerMove, {15, 20})}), Phases{TouchPhase::Moved});
    // The move from (10, 20) to (15, 20) gives a delta of (5, 0).
    EXPECT_EQ(InputSystem::GetTouch(0).deltaPosition, Vector2(5, 0));
    EXPECT_EQ(Frame({}), Phases{TouchPhase::Stationary});
    // The release also moves the pointer, from (15, 20) to (16, 21), yet the frame reports a
    // single Ended and no Moved.
    EXPECT_EQ(Frame({InputEvent::Pointer(Kind::PointerUp, {16, 21})}), Phases{TouchPhase::Ended});
    // The ended touch is readable in its ended frame, with where it lifted.
    EXPECT_EQ(InputSystem::GetTouch(0).position, Vector2(16, 21));
    EXPECT_EQ(Frame({}), Phases{});
    EXPECT_FALSE(InputSystem::mouseHeld());
}

TEST_F(InputSystemTest, DownAndUpInOneFrameTakeTwoFrames) {
    // Two whole taps arrive together, but a finger shows one phase per frame, so the four events
    // spread over four frames: Began, Ended, Began, Ended.
    EXPECT_EQ(Frame({InputEvent::Pointer(Kind::PointerDown, {1, 1}), InputEvent::Pointer(Kind::PointerUp, {1, 1}),
                     InputEvent::Pointer(Kind::PointerDown, {5, 5}), InputEvent::Pointer(Kind::PointerUp, {5, 5})}),
              Phases{TouchPhase::Began});
    EXPECT_EQ(Frame({}), Phases{TouchPhase::Ended});
    // The second tap of the same frame follows rather than being lost.
    EXPECT_EQ(Frame({}), Phases{TouchPhase::Began});
    EXPECT_EQ(InputSystem::GetTouch(0).position, Vector2(5, 5));
    EXPECT_EQ(Frame({}), Phases{TouchPhase::Ended});
    EXPECT_EQ(Frame({}), Phases{});
}

TEST_F(InputSystemTest, FingersKeepTheirIdsAndFocusLossCancelsThem) {
    Frame({InputEvent::Pointer(Kind::PointerDown, {1, 1}, 3), InputEvent::Pointer(Kind::PointerDown, {9, 9}, 7)});
    ASSERT_EQ(InputSystem::touchCount(), 2);
    // GetTouch takes a place in the list, not a finger id: place 1 holds finger 7.
    EXPECT_EQ(InputSystem::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Frame({InputEvent::Of(Kind::FocusLost)}, 7), Phases{TouchPhase::Canceled});
    EXPECT_EQ(Frame({}, 7), Phases{});
}

TEST_F(InputSystemTest, KeysWheelAndBack) {
    Frame({InputEvent::ForKey(Kind::KeyDown, Key::Escape), InputEvent::Of(Kind::Scroll)});
    // The back press lasts for the frame of the key press, while GetKey stays true until the key
    // is released.
    EXPECT_TRUE(InputSystem::backPressed());
    EXPECT_TRUE(InputSystem::GetKey(Key::Escape));
    Frame({});
    EXPECT_FALSE(InputSystem::backPressed());
    EXPECT_TRUE(InputSystem::GetKey(Key::Escape));
    InputEvent wheel = InputEvent::Of(Kind::Scroll);
    wheel.scroll = {0, -2};
    Frame({wheel, InputEvent::ForKey(Kind::KeyUp, Key::Escape)});
    EXPECT_TRUE(InputSystem::GetKeyUp(Key::Escape));
    EXPECT_FALSE(InputSystem::GetKey(Key::Escape));
    EXPECT_EQ(InputSystem::scrollDelta(), Vector2(0, -2));
    Frame({});
    EXPECT_EQ(InputSystem::scrollDelta(), Vector2(0, 0));
}

TEST_F(InputSystemTest, TypingPasteAndCaretKeysEditInOrder) {
    InputSystem::SetClipboardText("ЖЖ");
    TextCaret field("ab");
    // Traced from "ab" with the caret at its end: typing gives "abçd", Backspace "abç", Home and
    // Right put the caret after "a", the paste gives "aЖЖbç", and Delete takes the "b".
    Frame({InputEvent::Typed("çd"), InputEvent::ForKey(Kind::KeyDown, Key::Backspace),
           InputEvent::ForKey(Kind::KeyDown, Key::Home), InputEvent::ForKey(Kind::KeyDown, Key::Right),
           InputEvent::Of(Kind::Paste), InputEvent::ForKey(Kind::KeyDown, Key::Delete)});
    field.Apply(InputSystem::textEdits());
    EXPECT_EQ(field.text(), "aЖЖç");
    EXPECT_EQ(field.caret(), std::string("aЖЖ").size());
    // The input string collects what was typed and pasted; Backspace does not take the "d" back
    // out of it.
    EXPECT_EQ(InputSystem::inputString(), "çdЖЖ");
    field.Apply({TextEdit::Kind::End, {}});
    field.Apply({TextEdit::Kind::Backspace, {}});
    EXPECT_EQ(field.text(), "aЖЖ");
    // The limit counts characters, not bytes: "aЖЖ" is three characters in five UTF-8 bytes, so
    // one of the three "ñ" still fits.
    field.SetCharacterLimit(4);
    field.Apply({TextEdit::Kind::Insert, "ñññ"});
    EXPECT_EQ(field.text(), "aЖЖñ");
}

TEST_F(InputSystemTest, ClosingTheWindowLosesFocusBeforeQuitting) {
    struct Watcher : Object {
        std::vector<std::string> seen;
    };
    auto watcher = New<Watcher>();
    InputSystem::FocusChanged.Add(watcher.get(),
                                  [&](bool focus) { watcher->seen.push_back(focus ? "gained" : "lost"); });
    InputSystem::QuitRequested.Add(watcher.get(), [&] { watcher->seen.push_back("quit"); });
    InputEvent resize = InputEvent::Of(Kind::Resize);
    resize.size = {540, 960};
    Frame({resize, InputEvent::Of(Kind::Quit)});
    // The handlers capture the local watcher by reference, so they have to be removed before it
    // goes out of scope.
    InputSystem::FocusChanged.RemoveAll(watcher.get());
    InputSystem::QuitRequested.RemoveAll(watcher.get());
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"lost", "quit"}));
    EXPECT_TRUE(InputSystem::quitRequested());
    EXPECT_EQ(InputSystem::screenSize(), Vector2Int(540, 960));
    // A window counts as a phone's screen: half the pixels, half the density, the same drag in inches.
    EXPECT_NEAR(960 / 4.6f, InputSystem::dpi(), 0.01f);
    InputSystem::SetScreenSize({1080, 1920});
    // The density follows the window's height: 960 pixels give about 208.7 and 1920 give about
    // 417.4.
    EXPECT_NEAR(2 * 960 / 4.6f, InputSystem::dpi(), 0.01f);
    InputSystem::SetDpi(401);
    EXPECT_EQ(401, InputSystem::dpi());
    InputSystem::SetDpi(0);
}

}  // namespace
}  // namespace Engine
