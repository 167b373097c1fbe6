#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// How a stretch of text looks, as its tags set it.
struct TextStyle {
    bool bold = false, italic = false, uppercase = false;
    /// Marked for a line under it, as links are.
    bool underline = false;
    Color color{1, 1, 1, 1};
    /// The font size in canvas units; tags may change it.
    float size = 36;
    /// Index into `StyledText::links`, or -1.
    int link = -1;
    bool operator==(const TextStyle&) const = default;
};

/// Text with its tags taken out: the characters, and for each the index of its style.
struct StyledText {
    std::u32string text;
    std::vector<uint16_t> styleOf;
    std::vector<TextStyle> styles;
    std::vector<std::string> links;
};

/// Reads the markup of rich text: `<b>`, `<i>`, `<uppercase>`, `<color=#RRGGBB[AA]>` (or a colour's name),
/// `<size=N>`, `<link="id">`, `<u>` and their closing tags. Anything that is not such a tag, a closing tag that closes
/// nothing included, stays in the text as it was written.
class RichText {
public:
    static StyledText Parse(std::string_view utf8, const TextStyle& base, bool rich);
    /// The text without its tags, as it would be shown.
    static std::string Strip(std::string_view utf8);
};

}  // namespace Engine
