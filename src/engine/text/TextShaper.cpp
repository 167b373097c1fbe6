#include "engine/text/TextShaper.h"

#include <algorithm>

#include "engine/text/FontLibrary.h"
#include "engine/text/Unicode.h"

namespace Engine {

const Font& TextShaper::FaceFor(char32_t c, const Font& font, bool bold) {
    const Font& primary = bold ? BoldOf(font) : font;
    if (primary.HasCharacter(c)) return primary;
    if (&primary != &font && font.HasCharacter(c)) return font;
    for (const auto& fallback : font.fallbacks())
        if (fallback && fallback->HasCharacter(c)) return *fallback;
    for (const auto& global : FontLibrary::globalFallbacks()) {
        if (!global) continue;
        if (global->HasCharacter(c)) return *global;
        for (const auto& fallback : global->fallbacks())
            if (fallback && fallback->HasCharacter(c)) return *fallback;
    }
    return primary;
}

std::vector<ShapedGlyph> TextShaper::Shape(const StyledText& styled, const Font& font) {
    // Tabs shape as spaces; other control characters have no glyph and are left out.
    std::u32string text = styled.text;
    std::replace(text.begin(), text.end(), U'\t', U' ');
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    size_t start = 0;
    const Font* runFont = nullptr;
    auto flush = [&](size_t end) {
        if (runFont && end > start) {
            size_t first = glyphs.size();
            runFont->Shape(text, start, end - start, glyphs);
            // Right-to-left runs come back in visual order; layout wants them in reading order.
            if (first < glyphs.size() && glyphs[first].rightToLeft)
                std::reverse(glyphs.begin() + static_cast<long>(first), glyphs.end());
        }
        start = end;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == '\n' || (c < 0x20 && c != '\t') || c == 0x7F) {
            flush(i);
            if (c == '\n') glyphs.push_back({nullptr, 0, static_cast<int>(i), 0, 0, 0, false});
            start = i + 1;
            runFont = nullptr;
            continue;
        }
        const TextStyle& style = styled.styles[styled.styleOf[i]];
        // Marks stay with their letter, and spaces with the words around them, so a run is shaped in context.
        bool keepsFace = runFont && (Unicode::Joins(c) || (Unicode::IsNeutral(c) && runFont->HasCharacter(c)));
        const Font* face = keepsFace ? runFont : &FaceFor(c, font, style.bold);
        bool sameRun = face == runFont && i > start && styled.styleOf[i] == styled.styleOf[i - 1];
        if (!sameRun) {
            flush(i);
            runFont = face;
        }
    }
    flush(text.size());
    return glyphs;
}

}  // namespace Engine
