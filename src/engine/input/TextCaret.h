#pragma once
#include <cstddef>
#include <span>
#include <string>

namespace Engine {

/// One editing step typed this frame, in the order it was typed.
struct TextEdit {
    enum class Kind : uint8_t { Insert, Backspace, Delete, Left, Right, Home, End };
    Kind kind = Kind::Insert;
    std::string text;  // for Insert
};

/// A UTF-8 text with a caret between code points, edited by the steps a frame delivers. Input fields keep one.
class TextCaret {
public:
    TextCaret() = default;
    explicit TextCaret(std::string text) : m_Text(std::move(text)), m_Caret(m_Text.size()) {}

    const std::string& text() const { return m_Text; }
    /// The caret as a byte offset into `text()`, always at the start of a code point.
    size_t caret() const { return m_Caret; }
    void SetText(std::string text);
    void SetCaret(size_t offset);
    /// Inserts no more than keeps the text within this many code points; 0 means no limit.
    void SetCharacterLimit(size_t limit) { m_Limit = limit; }

    void Apply(const TextEdit& edit);
    void Apply(std::span<const TextEdit> edits) {
        for (const auto& edit : edits) Apply(edit);
    }

private:
    void Insert(std::string_view text);
    size_t Previous(size_t offset) const;
    size_t Next(size_t offset) const;

    std::string m_Text;
    size_t m_Caret = 0;
    size_t m_Limit = 0;
};

}  // namespace Engine
