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
    if (!m_Typing || !m_Keyboard || m_Keyboard->status() == KeyboardStatus::Visible) return std::nullopt;
    m_Typing = false;
    const KeyboardStatus status = m_Keyboard->status();
    std::string text = m_Keyboard->text();
    m_Keyboard->Close();
    if (status == KeyboardStatus::LostFocus) {
        m_Unsent = std::move(text);
        return std::nullopt;
    }
    m_Unsent.clear();
    if (status != KeyboardStatus::Done) return std::nullopt;
    if (text.empty()) {
        Engine::Log::Info("Empty message will not be send. Enter message into keyboard first.");
        return std::nullopt;
    }
    return text;
}

}  // namespace Kelvo
