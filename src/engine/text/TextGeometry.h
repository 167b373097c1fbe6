#pragma once
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace Engine {

class SpriteAtlas;

/// Drawn in this order: shadows under outlines under the glyphs' faces.
enum class QuadLayer : uint8_t { Shadow, Outline, Face };

/// One glyph to draw: a rectangle of an atlas page onto a rectangle of the canvas. A picture that stands for a
/// character comes from its sprite atlas instead of a glyph page.
struct GlyphQuad {
    int page = 0;
    Rect uv;    // in 0..1 of the page (or the sprite atlas), from its first row
    Rect rect;  // canvas units, y up
    Color color;
    QuadLayer layer = QuadLayer::Face;
    const SpriteAtlas* sprites = nullptr;
};

/// One laid-out line. Characters are indices into the text without its tags.
struct TextLine {
    float baseline = 0, ascent = 0, descent = 0;
    float left = 0, width = 0;
    int firstCharacter = 0, endCharacter = 0;
};

/// Where a link's text lies; a link broken over lines has an area on each.
struct TextLinkArea {
    std::string id;
    Rect rect;
};

/// Where a character of the text (without its tags) was put; `line` is -1 for one that is not shown.
struct CharacterPlace {
    int line = -1;
    float left = 0, right = 0;
};

/// The result of laying out a text: what to draw, its lines and links, and the size it would like.
struct TextGeometry {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    std::vector<TextLinkArea> links;
    /// One for each character of the text without its tags.
    std::vector<CharacterPlace> characters;
    /// The widest line without wrapping, and the height when wrapped at the box's width.
    float preferredWidth = 0, preferredHeight = 0;
    /// The size used, which auto-size chooses.
    float fontSize = 0;
    /// Some text did not fit and was cut off or ended in an ellipsis.
    bool truncated = false;
    /// Characters that no face of the font and its fall-backs has, once each in order: they are drawn as gaps.
    std::u32string missing;

    /// The id of the link at a point in canvas units, or empty.
    std::string LinkAt(Vector2 point) const;
    /// Where a caret before character `index` stands (the text's length for its end): x, and its line's baseline.
    Vector2 CaretAt(int index) const;
    /// The caret index that a tap at `point` chooses: before the nearest character, or after it past its middle.
    int CaretIndexAt(Vector2 point) const;
};

}  // namespace Engine
