/*
 * Tests how the chat turns the end of typing into a line to send or a draft to keep. The chat
 * opens a keyboard and then learns of its end by polling, so the fake one lets a test set status
 * and text between two polls. Opening the keyboard again shows what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/input/IScreenKeyboard.h"
#include "game/social/chat/ChatKeyboard.h"

namespace Kelvo {
namespace {

using Tarnwick::Core::KeyboardStatus;

/// A keyboard whose status and text the test sets, as the player would leave them.
class FakeKeyboard : public Engine::Object, public Tarnwick::Core::IScreenKeyboard {
public:
    void Open(const std::string& text, int) override {
        typed = text;
        // Kept apart from the typed text, which the tests overwrite, to show later what the
        // keyboard was opened with.
        shownWith = text;
        isActive = true;
        state = KeyboardStatus::Visible;
    }
    KeyboardStatus status() const override { return state; }
    const std::string& text() const override { return typed; }
    bool active() const override { return isActive; }
    bool visible() const override { return state == KeyboardStatus::Visible; }
    void Close() override { isActive = false; }

    KeyboardStatus state = KeyboardStatus::Visible;
    std::string typed, shownWith;
    bool isActive = false;
};

TEST(ChatKeyboardTest, EachEndOfTypingLogsItselfAndDecidesWhatIsSentAndKept) {
    struct Case {
        KeyboardStatus status;
        std::string typed;
        std::optional<std::string> sent;
        std::string logged, reopenedWith;
    };
    // Only a finished, non-empty line is sent, and only a lost focus keeps the text for the next
    // opening; a cancelled line is dropped.
    const std::vector<Case> cases{
        {KeyboardStatus::Done, "hello", "hello", "Keyboard done", ""},
        {KeyboardStatus::Done, "", std::nullopt, "Empty message will not be send. Enter message into keyboard first.",
         ""},
        {KeyboardStatus::Canceled, "half a line", std::nullopt, "Keyboard cancelled", ""},
        {KeyboardStatus::LostFocus, "half a line", std::nullopt,
         "Keyboard lost focus and isVisible: false and is active: true", "half a line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        auto keyboard = Engine::New<FakeKeyboard>();
        ChatKeyboard chat;
        chat.Use(keyboard);
        chat.Open(100);
        EXPECT_EQ(chat.Poll(), std::nullopt) << "nothing happens while the keyboard shows";
        keyboard->typed = c.typed;
        keyboard->state = c.status;
        std::vector<std::string> lines;
        // Listens over both polls, and the expected line only has to be among those logged.
        const int id = Engine::Log::Listen([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(chat.Poll(), c.sent);
        EXPECT_EQ(chat.Poll(), std::nullopt) << "a line is handed over once";
        Engine::Log::Unlisten(id);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end());
        // Nothing but Close clears this flag here, so the chat itself must have closed the
        // keyboard. The lost focus line still says active: true, so it is written before that.
        EXPECT_FALSE(keyboard->isActive);
        chat.Open(100);
        EXPECT_EQ(keyboard->shownWith, c.reopenedWith);
    }
}

TEST(ChatKeyboardTest, AKeyboardClosedElsewhereAfterLosingTheFocusKeepsNothing) {
    auto keyboard = Engine::New<FakeKeyboard>();
    ChatKeyboard chat;
    chat.Use(keyboard);
    chat.Open(100);
    keyboard->typed = "gone";
    keyboard->state = KeyboardStatus::LostFocus;
    // The one difference from the lost focus case above: the keyboard is no longer active, so its
    // text is not kept as a draft.
    keyboard->isActive = false;
    EXPECT_EQ(chat.Poll(), std::nullopt);
    chat.Open(100);
    EXPECT_EQ(keyboard->shownWith, "");
}

}  // namespace
}  // namespace Kelvo
