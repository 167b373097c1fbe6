/*
 * Turns the status of the on-screen keyboard into lines to send. Open starts a typing session and
 * Poll ends it by the status it finds: text that is done is handed over, a cancelled line is
 * dropped, and a line that lost the focus waits in m_Unsent.
 */
#include "game/social/chat/ChatKeyboard.h"

#include "engine/core/Log.h"
#include "framework/core/input/IScreenKeyboard.h"

namespace Kelvo {

using Tarnwick::Core::KeyboardStatus;

void ChatKeyboard::Open(int32_t limit) {
    if (!m_Keyboard) return;
    m_Keyboard->Open(m_Unsent, limit);
    m_Typing = true;
}

std::optional<std::string> ChatKeyboard::Poll() {
    // Outside a session the status is not looked at, so a keyboard that goes on reporting Done
    // yields its line once.
    if (!m_Typing || !m_Keyboard) return std::nullopt;
    switch (m_Keyboard->status()) {
        case KeyboardStatus::Visible:
            return std::nullopt;
        case KeyboardStatus::LostFocus:
            KeepAfterLostFocus();
            return std::nullopt;
        case KeyboardStatus::Canceled:
            Engine::Log::Info("Keyboard cancelled");
            Finish();
            return std::nullopt;
        case KeyboardStatus::Done:
            break;
    }
    Engine::Log::Info("Keyboard done");
    std::string text = m_Keyboard->text();
    Finish();
    if (text.empty()) {
        Engine::Log::Info("Empty message will not be send. Enter message into keyboard first.");
        return std::nullopt;
    }
    return text;
}

void ChatKeyboard::KeepAfterLostFocus() {
    // A keyboard already closed elsewhere has nothing left to keep.
    if (!m_Keyboard->active()) return;
    m_Unsent = m_Keyboard->text();
    Engine::Log::Info("Keyboard lost focus and isVisible: {} and is active: {}", m_Keyboard->visible(),
                      m_Keyboard->active());
    // Finish is not used here because it would clear the line just kept.
    m_Keyboard->Close();
    m_Typing = false;
}

void ChatKeyboard::Finish() {
    m_Keyboard->Close();
    m_Typing = false;
    m_Unsent.clear();
}

}  // namespace Kelvo
