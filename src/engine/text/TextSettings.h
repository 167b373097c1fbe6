#pragma once
#include "engine/core/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/InlineSprites.h"

namespace Engine {

template <class T>
class Type;
template <class E>
class EnumType;

enum class HorizontalAlignment : uint8_t { Left, Center, Right, Justified };
enum class VerticalAlignment : uint8_t { Top, Middle, Bottom };
/// What happens to text that does not fit its box: it spills over, ends in an ellipsis, or is cut off.
enum class TextOverflow : uint8_t { Overflow, Ellipsis, Clip };
void Describe(EnumType<HorizontalAlignment>& type);
void Describe(EnumType<VerticalAlignment>& type);
void Describe(EnumType<TextOverflow>& type);

/// Everything that decides how a text is laid out, apart from the text itself. Sizes are canvas units.
/// The font, scale and box come from where the text is shown, so only the rest is stored with content.
struct TextSettings {
    static void Describe(Type<TextSettings>& type);

    /// None takes the library's default face.
    Ref<Font> font;
    float fontSize = 36;
    Color color{1, 1, 1, 1};
    bool richText = true;
    bool wordWrap = true;
    bool uppercase = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Times the font's own distance from one baseline to the next.
    float lineSpacing = 1;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Picks the largest size between the two at which the text fits its box.
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    /// A border around each glyph; 0 for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// A copy behind the text, drawn when its colour is not transparent.
    Vector2 shadowOffset{2, -2};
    Color shadowColor{0, 0, 0, 0};
    /// Pixels per canvas unit where the text is shown; glyphs are drawn at that resolution.
    float scale = 1;
    /// Pictures drawn for the characters they stand for; none draws every character from the font.
    Ref<InlineSprites> sprites;
    /// The box, y up, by its lower-left corner.
    Rect box{0, 0, 400, 100};

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Engine
