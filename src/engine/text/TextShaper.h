#pragma once
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

/// Turns styled characters into glyphs: each character goes to the first face that has it (the text's face, its
/// bold, then its fall-backs), and each stretch of one face and style is shaped as a whole, so kerning,
/// ligatures and joining scripts come out right. Glyphs come back in the order of their characters; a line
/// break is a glyph without a font.
class TextShaper {
public:
    static std::vector<ShapedGlyph> Shape(const StyledText& text, const Font& font);
    /// The face that shows `c` for text set in `font`; the font itself when none has it.
    static const Font& FaceFor(char32_t c, const Font& font, bool bold);
    /// The face used for bold text in `font`.
    static const Font& BoldOf(const Font& font) { return font.boldFace() ? *font.boldFace() : font; }
};

}  // namespace Engine
