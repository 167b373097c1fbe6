#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class IScreenKeyboard;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The on-screen keyboard of a chat window: it opens with the line left unsent, keeps a line whose keyboard lost
/// the focus for the next open, and hands over a finished line once.
class ChatKeyboard {
public:
    void Use(Engine::Ref<Tarnwick::Core::IScreenKeyboard> keyboard) { m_Keyboard = std::move(keyboard); }
    bool available() const { return m_Keyboard != nullptr; }
    /// Opens the keyboard with the unsent line, at most `limit` characters.
    void Open(int32_t limit);
    /// Forgets the unsent line, as a window's new show does.
    void Clear() { m_Unsent.clear(); }
    /// Watched each frame: the line to send once the keyboard is done with one; none otherwise.
    std::optional<std::string> Poll();

private:
    /// Keeps the line of a keyboard that lost the focus for the next open.
    void KeepAfterLostFocus();
    /// Closes a keyboard that is done or cancelled; its line is gone either way.
    void Finish();

    Engine::Ref<Tarnwick::Core::IScreenKeyboard> m_Keyboard;
    std::string m_Unsent;
    bool m_Typing = false;
};

}  // namespace Kelvo
