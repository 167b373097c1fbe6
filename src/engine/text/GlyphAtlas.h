#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/Font.h"

namespace Engine {

/// A glyph's place in the atlas. `uv` is in 0..1 of its page, from the page's first row.
struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space)
    Rect uv;
    int width = 0, height = 0, left = 0, top = 0;
};

/// Pixels changed on a page since the renderer last took them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

/// One page of glyph coverage, one byte a pixel, rows from the top.
struct AtlasPage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    PixelRect dirty;
};

/// Glyphs drawn on demand at the pixel sizes text is shown at, packed into CPU pages that the renderer uploads.
/// A glyph stays once drawn, also after its font's file is closed. Pages are added as they fill.
/// Coverage at the shown size rather than distance fields: small menu text keeps its hinting and stays sharp,
/// the renderer samples it like any alpha texture, and outlines come as glyph pictures of their own.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    /// Larger text is drawn from glyphs of this size, scaled up, so one glyph never outgrows a page.
    static constexpr int MaxPixelSize = 256;

    static GlyphAtlas& shared();

    /// The pixel size glyphs are drawn at for text shown `pixels` high. Large sizes go in steps, so a tweened
    /// font size reuses glyphs instead of filling pages with one set per frame.
    static int PixelSizeFor(float pixels);

    /// The glyph's place, drawing it first when it is new.
    const AtlasGlyph& Get(const Font& font, uint32_t glyph, int pixelSize, GlyphStyle style);
    int pageCount() const { return static_cast<int>(m_Pages.size()); }
    const AtlasPage& page(int index) const { return m_Pages[static_cast<size_t>(index)]; }
    /// The changed rectangle of a page, which then counts as clean.
    PixelRect TakeDirty(int page);
    /// Forgets every glyph and page, for tests.
    void Clear();

private:
    struct Key {
        uint64_t font;
        uint32_t glyph;
        int pixelSize;
        GlyphStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    /// A row of the page being filled left to right.
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };

    AtlasGlyph Place(const GlyphBitmap& bitmap);
    bool FindSpace(int width, int height, int& x, int& y);
    void AddPage();

    std::unordered_map<Key, AtlasGlyph, KeyHash> m_Glyphs;
    std::vector<AtlasPage> m_Pages;
    std::vector<Shelf> m_Shelves;  // of the last page
};

}  // namespace Engine
