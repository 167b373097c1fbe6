/*
 * Turns a text and its settings into a TextGeometry, computed on first request and kept until the
 * text or settings change. Layout parses and shapes the text, swaps in sprites, and hands the
 * glyphs to a Composer, which breaks them into lines, trims what does not fit and emits quads and
 * character places. Auto-size repeats the breaking at different factors, which works without new
 * shaping because advances are in em. Lines refer to glyphs by index in one shared vector, and
 * trimming appends ellipsis glyphs to it, so breaking has to be finished by then.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Unicode.h"

namespace Engine {

namespace {
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Slack = 1e-3f;      // rounding in sums of advances must not push a fitting word over
constexpr float SpriteGap = 0.08f;  // em between a picture and the letters beside it

/// A line as glyph indices: [begin, end), with the trailing spaces from `visibleEnd` hanging past the edge.
struct Line {
    int begin = 0, end = 0, visibleEnd = 0;
    int ellipsis = -1;  // a glyph drawn after `visibleEnd`
    bool endsParagraph = false, brokeWord = false;
    float width = 0, size = 0;
};

/// Breaks shaped glyphs into lines at a font size, and draws the lines into a geometry.
class Composer {
public:
    Composer(const StyledText& text, std::vector<ShapedGlyph>& glyphs, const Font& font, const TextSettings& settings)
        : m_Text(text),
          m_Glyphs(glyphs),
          m_Font(font),
          m_Settings(settings),
          m_Scale(settings.scale > 0 ? settings.scale : 1) {}

    // Greedy: glyphs are added until one would pass `maxWidth`, then the line is cut at the last
    // allowed break, or before the current character when it has none. Returns at least one line,
    // even for no glyphs.
    std::vector<Line> Break(float factor, float maxWidth) const {
        std::vector<Line> lines;
        Line line;
        float x = 0;
        int lastBreak = -1;
        int count = static_cast<int>(m_Glyphs.size());
        for (int i = 0; i < count; ++i) {
            const ShapedGlyph& glyph = at(i);
            // A glyph without a font is a line break in the text: it ends the paragraph and lies
            // in neither line's glyph range.
            if (!glyph.font) {
                lines.push_back(Close(line, i, true, factor));
                line = Line{i + 1};
                x = 0, lastBreak = -1;
                continue;
            }
            char32_t c = m_Text.text[static_cast<size_t>(glyph.cluster)];
            // A break may fall only where the character changes, not between two glyphs of one.
            // The character before is read from the text, not from the previous glyph, because a
            // ligature's glyph carries only its first character.
            bool boundary = i > line.begin && glyph.cluster != at(i - 1).cluster;
            if (boundary && Unicode::CanBreakBetween(m_Text.text[static_cast<size_t>(glyph.cluster - 1)], c))
                lastBreak = i;
            float advance = Advance(glyph, factor);
            // A space does not force a break: it runs past the edge and Close leaves it hanging
            // there. The first glyph stays however wide it is, as cutting before it would leave an
            // empty line and no progress.
            if (x + advance > maxWidth + Slack && i > line.begin && !Unicode::IsBreakingSpace(c)) {
                int cut = lastBreak > line.begin ? lastBreak : ClusterStart(i, line.begin);
                if (cut > line.begin) {
                    Line closed = Close(line, cut, false, factor);
                    // No allowed break was found, so a word was split; Fits turns such a size
                    // down.
                    closed.brokeWord = lastBreak <= line.begin;
                    lines.push_back(closed);
                    line = Line{cut};
                    x = 0, lastBreak = -1;
                    // Steps back so that the loop measures again from `cut`. With a break at 5 and
                    // the overflow at 8, glyphs 5 to 8 are measured again on the new line.
                    i = cut - 1;
                    continue;
                }
            }
            x += advance;
        }
        lines.push_back(Close(line, count, true, factor));
        return lines;
    }

    // The first ascent, the last descent and the baseline steps between. Three lines of ascent 30
    // and descent 10 with steps of 40 give 30 + 10 + 80 = 120.
    float Height(const std::vector<Line>& lines) const {
        if (lines.empty()) return 0;
        float height = Ascent(lines.front()) + Descent(lines.back());
        for (size_t i = 0; i + 1 < lines.size(); ++i) height += Step(lines[i], lines[i + 1]);
        return height;
    }

    static float Widest(const std::vector<Line>& lines) {
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, line.width);
        return widest;
    }

    // A split word counts as not fitting, so auto-size goes smaller instead. The width check still
    // matters for unwrapped text and for a single character wider than the box, which Break leaves
    // whole.
    bool Fits(float factor) const {
        const Rect& box = m_Settings.box;
        auto lines = Break(factor, m_Settings.wordWrap ? box.width : Unlimited);
        bool brokeWord = std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.brokeWord; });
        return !brokeWord && Height(lines) <= box.height + Slack && Widest(lines) <= box.width + Slack;
    }

    /// Drops the lines below the box, or ends the last one kept in an ellipsis; marks what was cut.
    bool Trim(std::vector<Line>& lines, float factor) {
        const auto& s = m_Settings;
        if (s.overflow == TextOverflow::Overflow) return false;
        bool cut = false;
        size_t keep = 0;
        // `height` runs from the top of the first line to the baseline of line `keep`, and the
        // descent is added to reach its lower edge. In a box of 100, lines of ascent 30, descent
        // 10 and step 40 end at 40, 80 and 120, so two are kept.
        for (float height = 0; keep < lines.size(); ++keep) {
            height = keep == 0 ? Ascent(lines[0]) : height + Step(lines[keep - 1], lines[keep]);
            if (height + Descent(lines[keep]) > s.box.height + Slack) break;
        }
        // An ellipsis needs a line to stand on, so one stays even when the box is too low for it;
        // Clip may drop them all.
        if (s.overflow == TextOverflow::Ellipsis) keep = std::max<size_t>(keep, 1);
        if (keep < lines.size()) {
            lines.resize(keep);
            cut = true;
            if (s.overflow == TextOverflow::Ellipsis) EndInEllipsis(lines.back(), factor);
        }
        // Kept lines may still be too wide, as with word wrap off. For Clip this only reports the
        // cut, and EmitLine leaves out the glyphs.
        for (auto& line : lines) {
            if (line.width <= s.box.width + Slack) continue;
            cut = true;
            if (s.overflow == TextOverflow::Ellipsis && line.ellipsis < 0) EndInEllipsis(line, factor);
        }
        return cut;
    }

    void Emit(const std::vector<Line>& lines, float factor, TextGeometry& out) {
        const Rect& box = m_Settings.box;
        float height = Height(lines);
        float top = box.yMax();
        // With a box of 100 and text of 40 the top moves down by 30. Text taller than the box
        // makes the difference negative and spills equally above and below.
        if (m_Settings.vertical == VerticalAlignment::Middle) top -= (box.height - height) / 2;
        if (m_Settings.vertical == VerticalAlignment::Bottom) top = box.y + height;
        std::vector<GlyphQuad> shadows, outlines;
        float baseline = 0;
        // Starts with the characters unplaced; those on lines that Trim dropped keep line -1.
        out.characters.assign(m_Text.text.size(), {});
        for (size_t j = 0; j < lines.size(); ++j) {
            baseline = j == 0 ? top - Ascent(lines[0]) : baseline - Step(lines[j - 1], lines[j]);
            EmitLine(lines[j], factor, baseline, out, shadows, outlines);
        }
        PlaceTheRest(lines, out);
        // Outlines go in front of the faces, then shadows in front of both. The list is then in
        // drawing order, and one glyph's border or shadow does not cover its neighbour's face.
        out.quads.insert(out.quads.begin(), outlines.begin(), outlines.end());
        out.quads.insert(out.quads.begin(), shadows.begin(), shadows.end());
    }

private:
    const ShapedGlyph& at(int i) const { return m_Glyphs[static_cast<size_t>(i)]; }
    const TextStyle& StyleOf(const ShapedGlyph& glyph) const {
        return m_Text.styles[m_Text.styleOf[static_cast<size_t>(glyph.cluster)]];
    }
    float SizeOf(const ShapedGlyph& glyph, float factor) const { return StyleOf(glyph).size * factor; }
    float Advance(const ShapedGlyph& glyph, float factor) const { return glyph.advance * SizeOf(glyph, factor); }
    bool IsSpace(int i) const { return Unicode::IsBreakingSpace(m_Text.text[static_cast<size_t>(at(i).cluster)]); }

    // Walks back to the first glyph of the character at `i`, but not past `begin`, so that a cut
    // keeps a character's glyphs together.
    int ClusterStart(int i, int begin) const {
        while (i > begin && at(i).cluster == at(i - 1).cluster) --i;
        return i;
    }

    // Hanging spaces are left out, so they affect neither alignment nor fitting; an ellipsis
    // counts.
    float Width(const Line& line, float factor) const {
        float width = 0;
        for (int i = line.begin; i < line.visibleEnd; ++i) width += Advance(at(i), factor);
        if (line.ellipsis >= 0) width += Advance(at(line.ellipsis), factor);
        return width;
    }

    Line Close(Line line, int end, bool paragraph, float factor) const {
        line.end = line.visibleEnd = end;
        line.endsParagraph = paragraph;
        while (line.visibleEnd > line.begin && IsSpace(line.visibleEnd - 1)) --line.visibleEnd;
        line.width = Width(line, factor);
        // An empty line is as tall as the character that ends it, or the text's own size.
        int sized = line.begin < static_cast<int>(m_Glyphs.size()) ? line.begin : -1;
        line.size = sized >= 0 ? SizeOf(at(sized), factor) : m_Settings.fontSize * factor;
        // The largest style on the line sets its height, hanging spaces included.
        for (int i = line.begin; i < end; ++i) line.size = std::max(line.size, SizeOf(at(i), factor));
        return line;
    }

    float Ascent(const Line& line) const { return line.size * m_Font.ascender(); }
    float Descent(const Line& line) const { return -line.size * m_Font.descender(); }
    // The gap is what the line height adds beyond ascender and descender. With ascender 0.8,
    // descender -0.2 and line height 1.2 it is 0.2 em, so two lines of size 50 at spacing 1 are 10
    // + 40 + 10 = 60 apart.
    float Step(const Line& above, const Line& below) const {
        float gap = std::max(0.0f, m_Font.lineHeight() - (m_Font.ascender() - m_Font.descender()));
        return m_Settings.lineSpacing * (Descent(above) + Ascent(below) + gap * std::max(above.size, below.size));
    }

    // Appends an ellipsis glyph in the style of the line's last visible character, then shortens
    // the line until both fit. The glyph goes at the end of the shared vector, so the indices held
    // by other lines stay valid.
    void EndInEllipsis(Line& line, float factor) {
        int last = line.visibleEnd > line.begin ? line.visibleEnd - 1
                                                : std::min(line.begin, static_cast<int>(m_Glyphs.size()) - 1);
        if (last < 0) return;
        const ShapedGlyph& anchor = at(last);
        // An empty line may be anchored on its line break, which has no font; the style then comes
        // from the character before it.
        int cluster = anchor.font ? anchor.cluster : std::max(0, anchor.cluster - 1);
        const TextStyle& style = m_Text.styles[m_Text.styleOf[static_cast<size_t>(cluster)]];
        const Font& face = TextShaper::FaceFor(Unicode::Ellipsis, m_Font, style.bold);
        std::vector<ShapedGlyph> dots;
        // A face without the ellipsis character gives a full stop, whose tripled advance makes
        // Width count all three dots.
        face.Shape(face.HasCharacter(Unicode::Ellipsis) ? U"\u2026" : U".", 0, 1, dots);
        if (dots.empty()) return;
        ShapedGlyph ellipsis = dots.front();
        if (!face.HasCharacter(Unicode::Ellipsis)) ellipsis.advance *= 3;  // drawn three times
        // Style, size and link are looked up by character, so this hands the ellipsis those of its
        // anchor.
        ellipsis.cluster = cluster;
        line.ellipsis = static_cast<int>(m_Glyphs.size());
        m_Glyphs.push_back(ellipsis);
        m_ThreeDots = !face.HasCharacter(Unicode::Ellipsis);
        // Whole characters are removed, with any spaces this lays bare, so the ellipsis does not
        // follow a gap. If the ellipsis alone is too wide, the loop ends with nothing else on the
        // line.
        while (line.visibleEnd > line.begin && Width(line, factor) > m_Settings.box.width + Slack) {
            line.visibleEnd = ClusterStart(line.visibleEnd - 1, line.begin);
            while (line.visibleEnd > line.begin && IsSpace(line.visibleEnd - 1)) --line.visibleEnd;
        }
        line.width = Width(line, factor);
    }

    /// Reading order to drawing order: right-to-left stretches are turned round.
    std::vector<int> VisualOrder(const Line& line) const {
        std::vector<int> order;
        for (int i = line.begin; i < line.visibleEnd; ++i) order.push_back(i);
        // With r for right-to-left, the order l1 r2 space r3 l4 becomes l1 r3 space r2 l4. A space
        // after the last right-to-left glyph is not turned, since `last` moves only on
        // right-to-left glyphs.
        for (size_t i = 0; i < order.size(); ++i) {
            if (!at(order[i]).rightToLeft) continue;
            // Spaces and punctuation between right-to-left words belong to them.
            size_t last = i;
            for (size_t k = i + 1; k < order.size(); ++k) {
                if (at(order[k]).rightToLeft)
                    last = k;
                else if (!Unicode::IsNeutral(m_Text.text[static_cast<size_t>(at(order[k]).cluster)]))
                    break;
            }
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(last) + 1);
            i = last;
        }
        // Added after the reversal, so it stands at the right end even when the line is
        // right-to-left.
        if (line.ellipsis >= 0) order.push_back(line.ellipsis);
        return order;
    }

    // Rounds to whole pixels of the display: at scale 2, 10.3 becomes 21 / 2 = 10.5.
    float Snap(float value) const { return std::round(value * m_Scale) / m_Scale; }

    void EmitLine(const Line& line, float factor, float baseline, TextGeometry& out, std::vector<GlyphQuad>& shadows,
                  std::vector<GlyphQuad>& outlines) {
        const auto& s = m_Settings;
        // Negative for a line wider than the box: centred text then spills on both sides and
        // right-aligned text to the left.
        float free = s.box.width - line.width;
        float x = s.box.x;
        if (s.horizontal == HorizontalAlignment::Center) x += free / 2;
        if (s.horizontal == HorizontalAlignment::Right) x += free;
        float spread = 0;
        // The last line of a paragraph is not stretched. With 30 units free and 3 spaces, each
        // space grows by 10.
        if (s.horizontal == HorizontalAlignment::Justified && !line.endsParagraph && free > 0) {
            int spaces = 0;
            for (int i = line.begin; i < line.visibleEnd; ++i) spaces += IsSpace(i) ? 1 : 0;
            spread = spaces > 0 ? free / static_cast<float>(spaces) : 0;
        }
        TextLine metrics{baseline, Ascent(line), Descent(line), x, line.width + (spread > 0 ? free : 0), 0, 0};
        metrics.firstCharacter = CharacterAt(line.begin);
        metrics.endCharacter = CharacterAt(line.end);
        // Pushed before the glyphs are placed, as the Place calls below use the last entry's index
        // as their line.
        out.lines.push_back(metrics);

        float pen = x;
        int link = -1;
        Rect linkRect;
        // Ends the current link area. A link met again after other glyphs on the same line starts
        // a second area.
        auto flushLink = [&] {
            if (link >= 0) out.links.push_back({m_Text.links[static_cast<size_t>(link)], linkRect});
            link = -1;
        };
        for (int index : VisualOrder(line)) {
            const ShapedGlyph& glyph = at(index);
            const TextStyle& style = StyleOf(glyph);
            float size = SizeOf(glyph, factor);
            float advance = Advance(glyph, factor) + (IsSpace(index) ? spread : 0);
            // Clip leaves out whole glyphs that pass the right edge. They keep their place and
            // advance, so carets and link areas still cover them.
            bool clipped = s.overflow == TextOverflow::Clip && pen + advance > s.box.xMax() + Slack;
            if (!clipped) {
                int copies = index == line.ellipsis && m_ThreeDots ? 3 : 1;
                for (int k = 0; k < copies; ++k)
                    EmitGlyph(glyph, style, size, pen + static_cast<float>(k) * advance / 3, baseline, out.quads,
                              shadows, outlines);
            }
            Place(glyph.cluster, static_cast<int>(out.lines.size()) - 1, pen, pen + advance, out);
            if (style.link != link) flushLink();
            if (style.link >= 0) {
                Rect area{pen, baseline - metrics.descent, advance, metrics.ascent + metrics.descent};
                linkRect =
                    link < 0 ? area : Rect::MinMax(std::min(linkRect.x, area.x), area.y, area.xMax(), area.yMax());
                link = style.link;
            }
            pen += advance;
        }
        flushLink();
        // Trailing spaces hang past the edge unseen, but a caret after them moves on.
        for (int i = line.visibleEnd; i < line.end && line.ellipsis < 0; ++i) {
            float advance = Advance(at(i), factor);
            Place(at(i).cluster, static_cast<int>(out.lines.size()) - 1, pen, pen + advance, out);
            pen += advance;
        }
    }

    /// Marks where a glyph's character went; the second glyph of a character widens its place.
    static void Place(int character, int line, float left, float right, TextGeometry& out) {
        auto& place = out.characters[static_cast<size_t>(character)];
        // Another line number means the character has no place on this line yet, so it is set
        // afresh instead of widened.
        if (place.line != line) {
            place = {line, left, right};
            return;
        }
        place.left = std::min(place.left, left);
        place.right = std::max(place.right, right);
    }

    /// Characters without a glyph of their own (the rest of a ligature, a line's end, trailing spaces) sit at
    /// the right edge of the character before them on their line.
    void PlaceTheRest(const std::vector<Line>& lines, TextGeometry& out) const {
        for (size_t j = 0; j < lines.size(); ++j) {
            int first = CharacterAt(lines[j].begin), end = CharacterAt(lines[j].end);
            // The line's glyph range stops before its line break, so the break's character is
            // taken in here.
            if (lines[j].end < m_ShapedCount && !at(lines[j].end).font) ++end;  // its line break
            // Characters with nothing placed before them sit at the line's left edge. After a
            // ligature that ends at x 40, its remaining characters get 40 as both left and right.
            float edge = out.lines[j].left;
            for (int c = first; c < end && c < static_cast<int>(out.characters.size()); ++c) {
                auto& place = out.characters[static_cast<size_t>(c)];
                if (place.line == static_cast<int>(j))
                    edge = place.right;
                else if (place.line < 0)
                    place = {static_cast<int>(j), edge, edge};
            }
        }
    }

    /// The character a glyph of the shaped text stands for; past its end (an ellipsis included), the text's end.
    int CharacterAt(int glyph) const {
        return glyph < m_ShapedCount ? at(glyph).cluster : static_cast<int>(m_Text.text.size());
    }

    void EmitGlyph(const ShapedGlyph& glyph, const TextStyle& style, float size, float pen, float baseline,
                   std::vector<GlyphQuad>& faces, std::vector<GlyphQuad>& shadows, std::vector<GlyphQuad>& outlines) {
        if (!glyph.font) return;
        if (glyph.sprite) {
            // The later glyphs of a pictured character carry the sprite too, but with advance 0,
            // which keeps the picture from being drawn twice.
            if (glyph.advance > 0) faces.push_back(SpriteQuad(*glyph.sprite, style, size, pen, baseline));
            return;
        }
        float pixels = size * m_Scale;
        int pixelSize = GlyphAtlas::PixelSizeFor(pixels);
        // The atlas may draw at another pixel size than the one wanted, and this makes up for it.
        // Size 36 at scale 2 wants 72 pixels; from a picture made at 64, one atlas pixel covers 72
        // / 64 / 2 = 0.5625 units.
        float unit = pixels / static_cast<float>(pixelSize) / m_Scale;  // canvas units per atlas pixel
        // A glyph that already comes from the font's bold face does not ask the atlas for bold
        // again; a bold glyph from another face does.
        bool ownBold = m_Font.boldFace() && glyph.font == m_Font.boldFace().get();
        GlyphStyle drawn{style.bold && !ownBold, style.italic, 0};
        Vector2 origin{Snap(pen + glyph.offsetX * size), Snap(baseline + glyph.offsetY * size)};
        auto place = [&](const AtlasGlyph& picture, Vector2 at) {
            // `top` is measured up from the baseline and y points up, so the rectangle's lower
            // edge lies `height` below it.
            return Rect{at.x + static_cast<float>(picture.left) * unit,
                        at.y + static_cast<float>(picture.top - picture.height) * unit,
                        static_cast<float>(picture.width) * unit, static_cast<float>(picture.height) * unit};
        };
        auto& atlas = GlyphAtlas::shared();
        const AtlasGlyph& face = atlas.Get(*glyph.font, glyph.glyph, pixelSize, drawn);
        const AtlasGlyph* under = &face;
        if (m_Settings.outlineWidth > 0) {
            GlyphStyle bordered = drawn;
            // The width in atlas pixels, at least one so that a thin outline still shows. Width 1
            // at 0.5625 units per pixel is 1.78, rounded to 2.
            bordered.outline = std::max(1, static_cast<int>(std::lround(m_Settings.outlineWidth / unit)));
            under = &atlas.Get(*glyph.font, glyph.glyph, pixelSize, bordered);
            if (under->page >= 0)
                outlines.push_back({under->page, under->uv, place(*under, origin),
                                    m_Settings.outlineColor.WithAlpha(m_Settings.outlineColor.a * style.color.a),
                                    QuadLayer::Outline});
        }
        // Uses the outlined picture when there is one, so the shadow matches the full shape above
        // it. Its alpha is multiplied by the text's, so both fade together.
        if (m_Settings.shadowColor.a > 0 && under->page >= 0)
            shadows.push_back({under->page, under->uv, place(*under, origin + m_Settings.shadowOffset),
                               m_Settings.shadowColor.WithAlpha(m_Settings.shadowColor.a * style.color.a),
                               QuadLayer::Shadow});
        if (face.page >= 0) faces.push_back({face.page, face.uv, place(face, origin), style.color, QuadLayer::Face});
    }

    /// A picture in its own colours (the text's alpha fades it), standing on the line's lowest point.
    GlyphQuad SpriteQuad(const SpriteFrame& frame, const TextStyle& style, float size, float pen,
                         float baseline) const {
        // Layout calls PlaceSprites, which gives glyphs their pictures, only when `sprites` is
        // set, so it can be dereferenced here.
        const SpriteAtlas& atlas = m_Settings.sprites->atlas();
        const float height = size * (m_Font.ascender() - m_Font.descender());
        const float width = height * frame.rect.width / frame.rect.height;
        // Half the gap goes on either side: at size 50 it is 0.08 * 50 = 4 units, so the picture
        // starts 2 units in.
        const Rect rect{Snap(pen + SpriteGap * size / 2), Snap(baseline + m_Font.descender() * size), width, height};
        const Vector2 pixels = atlas.size();
        const Rect uv{frame.rect.x / pixels.x, frame.rect.y / pixels.y, frame.rect.width / pixels.x,
                      frame.rect.height / pixels.y};
        return {0, uv, rect, Color{1, 1, 1, style.color.a}, QuadLayer::Face, &atlas};
    }

    const StyledText& m_Text;
    std::vector<ShapedGlyph>& m_Glyphs;
    const Font& m_Font;
    const TextSettings& m_Settings;
    float m_Scale;
    // The glyphs from shaping, counted before Trim appends ellipses; CharacterAt tells the two
    // apart by it. It is initialised from `m_Glyphs` and so has to be declared after it.
    int m_ShapedCount = static_cast<int>(m_Glyphs.size());
    bool m_ThreeDots = false;
};

/// Gives the characters that a picture stands for the picture's width, as tall as the font's letters and a
/// little apart from their neighbours; a character shaped into several glyphs keeps the first.
void PlaceSprites(const StyledText& text, std::vector<ShapedGlyph>& glyphs, const Font& font,
                  const InlineSprites& sprites) {
    const float height = font.ascender() - font.descender();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        ShapedGlyph& glyph = glyphs[i];
        if (!glyph.font || (i > 0 && glyphs[i - 1].cluster == glyph.cluster)) continue;
        const SpriteFrame* frame = sprites.Find(text.text[static_cast<size_t>(glyph.cluster)]);
        if (!frame || frame->rect.height <= 0) continue;
        glyph.sprite = frame;
        // In em, like the advances from shaping. A frame twice as wide as it is high, beside
        // letters 1 em high, takes 2 + 0.08 = 2.08.
        glyph.advance = height * frame->rect.width / frame->rect.height + SpriteGap;
        glyph.offsetX = glyph.offsetY = 0;
    }
    // The rest of a character's glyphs draw nothing and take no room.
    for (size_t i = 1; i < glyphs.size(); ++i)
        if (glyphs[i - 1].sprite && glyphs[i].cluster == glyphs[i - 1].cluster) {
            glyphs[i].advance = 0;
            // Copied forward so that a third glyph of the same character finds it on the second.
            // It also keeps MissingCharacters from reporting the glyph 0 set below.
            glyphs[i].sprite = glyphs[i - 1].sprite;
            glyphs[i].glyph = 0;
        }
}

/// The characters that no face could draw: shaped by the text's own face, which lacks them, into its blank glyph.
std::u32string MissingCharacters(const StyledText& text, const std::vector<ShapedGlyph>& glyphs) {
    std::u32string missing;
    for (const ShapedGlyph& glyph : glyphs) {
        if (!glyph.font || glyph.sprite || glyph.glyph != 0) continue;
        const char32_t c = text.text[static_cast<size_t>(glyph.cluster)];
        if (missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

/// The largest size in [min, max] at which the text fits its box, to a quarter unit; min when none does.
float FitSize(const Composer& composer, const TextSettings& settings, float baseSize) {
    // Keeps the sizes above zero, and the range in order when the maximum is below the minimum.
    float low = std::max(settings.minSize, 0.5f), high = std::max(settings.maxSize, low);
    if (composer.Fits(high / baseSize)) return high;
    if (!composer.Fits(low / baseSize)) return low;
    // `low` fits and `high` does not at each step, which is why `low` is returned. From 18 to 72,
    // the range of 54 takes eight halvings to come down to 0.21.
    while (high - low > 0.25f) {
        float middle = (low + high) / 2;
        (composer.Fits(middle / baseSize) ? low : high) = middle;
    }
    return low;
}
}  // namespace

void TextLayout::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Geometry.reset();
}

void TextLayout::SetSettings(TextSettings settings) {
    m_Settings = std::move(settings);
    m_Geometry.reset();
}

// The layout is dropped before the caller writes, so changes have to be made before geometry() is
// next called. Writing through a kept reference after that does not cause a new layout.
TextSettings& TextLayout::EditSettings() {
    m_Geometry.reset();
    return m_Settings;
}

// The returned reference lasts until SetText, SetSettings or EditSettings discards the layout.
const TextGeometry& TextLayout::geometry() {
    if (!m_Geometry) m_Geometry = Layout(m_Text, m_Settings);
    return *m_Geometry;
}

TextGeometry TextLayout::Layout(std::string_view text, const TextSettings& settings) {
    TextGeometry out;
    out.fontSize = settings.autoSize ? settings.maxSize : settings.fontSize;
    Ref<Font> font = settings.font ? settings.font : FontLibrary::Default();
    if (!font || text.empty()) return out;
    TextStyle base;
    base.color = settings.color;
    // Kept above zero because the factors below divide by it.
    base.size = settings.fontSize > 0 ? settings.fontSize : 1;
    base.uppercase = settings.uppercase;
    StyledText styled = RichText::Parse(text, base, settings.richText);
    std::vector<ShapedGlyph> glyphs = TextShaper::Shape(styled, *font);
    if (settings.sprites) PlaceSprites(styled, glyphs, *font, *settings.sprites);
    out.missing = MissingCharacters(styled, glyphs);
    Composer composer(styled, glyphs, *font, settings);

    float wrapWidth = settings.wordWrap ? settings.box.width : Unlimited;
    // With auto-size the preferred size is measured at the maximum, so it does not depend on the
    // size chosen later. For fontSize 36 and maxSize 72 the factor is 2, and a run styled at 18 is
    // measured at 36.
    float nominal = out.fontSize / base.size;
    out.preferredWidth = Composer::Widest(composer.Break(nominal, Unlimited));
    out.preferredHeight = composer.Height(composer.Break(nominal, wrapWidth));
    if (settings.autoSize) out.fontSize = FitSize(composer, settings, base.size);

    float factor = out.fontSize / base.size;
    std::vector<Line> lines = composer.Break(factor, wrapWidth);
    // Has to come after the last Break, which would take the ellipsis glyphs appended here for
    // part of the text.
    out.truncated = composer.Trim(lines, factor);
    composer.Emit(lines, factor, out);
    return out;
}

}  // namespace Engine
