/*
 * Edits UTF-8 text by bytes while keeping the caret on code point boundaries. All movement and
 * deletion goes through Previous and Next, which step over continuation bytes, so edits at either
 * end of the text change nothing.
 */
#include "engine/input/TextCaret.h"

namespace Engine {

namespace {
// Bytes after a character's first have the top bits 10. In the pair C3 A9, A9 masks to 80 and is a
// continuation, while C3 masks to C0 and starts the character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (char byte : text) count += IsContinuation(byte) ? 0 : 1;
    return count;
}
}  // namespace

void TextCaret::SetText(std::string text) {
    m_Text = std::move(text);
    m_Caret = m_Text.size();
}

// An offset past the end is clamped, and one inside a character moves back to its start.
void TextCaret::SetCaret(size_t offset) {
    m_Caret = offset > m_Text.size() ? m_Text.size() : offset;
    while (m_Caret > 0 && m_Caret < m_Text.size() && IsContinuation(m_Text[m_Caret])) --m_Caret;
}

size_t TextCaret::Previous(size_t offset) const {
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && IsContinuation(m_Text[offset])) --offset;
    return offset;
}

size_t TextCaret::Next(size_t offset) const {
    if (offset >= m_Text.size()) return m_Text.size();
    ++offset;
    while (offset < m_Text.size() && IsContinuation(m_Text[offset])) ++offset;
    return offset;
}

void TextCaret::Insert(std::string_view text) {
    if (m_Limit > 0) {
        // Cut at a code point, so a limit never leaves half a character behind.
        size_t room = m_Limit > CountCodePoints(m_Text) ? m_Limit - CountCodePoints(m_Text) : 0;
        // With a limit of 5 and 4 code points present, room is 1, so a two-byte character goes in
        // whole and the rest is cut.
        size_t end = 0;
        for (; end < text.size() && room > 0; --room) {
            ++end;
            while (end < text.size() && IsContinuation(text[end])) ++end;
        }
        text = text.substr(0, end);
    }
    m_Text.insert(m_Caret, text);
    m_Caret += text.size();
}

void TextCaret::Apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Insert:
            Insert(edit.text);
            break;
        case TextEdit::Kind::Backspace: {
            size_t from = Previous(m_Caret);
            m_Text.erase(from, m_Caret - from);
            m_Caret = from;
            break;
        }
        case TextEdit::Kind::Delete:
            m_Text.erase(m_Caret, Next(m_Caret) - m_Caret);
            break;
        case TextEdit::Kind::Left:
            m_Caret = Previous(m_Caret);
            break;
        case TextEdit::Kind::Right:
            m_Caret = Next(m_Caret);
            break;
        case TextEdit::Kind::Home:
            m_Caret = 0;
            break;
        case TextEdit::Kind::End:
            m_Caret = m_Text.size();
            break;
    }
}

}  // namespace Engine
