/*
 * Caches drawn glyphs and packs their pictures into square pages, row by row. `Get` answers from
 * the map or has the font draw the glyph, and `Place` then copies the picture into the last page,
 * adding a page when `FindSpace` finds no room. Each copy widens the page's dirty rectangle, which
 * `TakeDirty` hands out and resets.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr int Padding = 1;  // keeps neighbours out of a glyph's filtered edge

// Widens `dirty` to the smallest rectangle holding both, which may take in unchanged pixels: 0,0
// sized 10x10 with 20,5 sized 8x8 gives 0,0 sized 28x13. The far edges are worked out first
// because they need the old x and y.
void Grow(PixelRect& dirty, PixelRect area) {
    if (dirty.empty()) {
        dirty = area;
        return;
    }
    int right = std::max(dirty.x + dirty.width, area.x + area.width);
    int bottom = std::max(dirty.y + dirty.height, area.y + area.height);
    dirty.x = std::min(dirty.x, area.x);
    dirty.y = std::min(dirty.y, area.y);
    dirty.width = right - dirty.x;
    dirty.height = bottom - dirty.y;
}
}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::PixelSizeFor(float pixels) {
    constexpr int Stepped = 48, Step = 4;
    // Clamping before rounding keeps huge values within an int; NaN and infinity become 1.
    int size = std::isfinite(pixels) ? static_cast<int>(std::lround(std::clamp(pixels, 1.0f, 1e6f))) : 1;
    // Rounds to the nearest multiple of 4: 49 gives 48, 50 gives 52.
    if (size > Stepped) size = (size + Step / 2) / Step * Step;
    return std::clamp(size, 1, MaxPixelSize);
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<uint64_t>{}(key.font);
    auto mix = [&hash](uint64_t value) {
        hash ^= std::hash<uint64_t>{}(value) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(key.glyph);
    mix(static_cast<uint64_t>(key.pixelSize));
    // The two flags take the low bits and the outline the rest, so an outline of 3 in bold gives
    // 14.
    mix(static_cast<uint64_t>(key.style.outline) << 2 | (key.style.bold ? 2u : 0u) | (key.style.italic ? 1u : 0u));
    return hash;
}

// The reference stays good while more glyphs are added, since the map does not move its elements,
// but not past `Clear`.
const AtlasGlyph& GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize, GlyphStyle style) {
    Key key{font.id(), glyph, std::clamp(pixelSize, 1, MaxPixelSize), style};
    auto found = m_Glyphs.find(key);
    if (found != m_Glyphs.end()) return found->second;
    GlyphBitmap bitmap = font.Rasterize(glyph, key.pixelSize, style);
    // A closed font draws nothing; remembering that would keep the glyph blank after the font reopens.
    if (bitmap.pixels.empty() && !font.open()) {
        static const AtlasGlyph blank;
        return blank;
    }
    return m_Glyphs.emplace(key, Place(bitmap)).first->second;
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    AtlasGlyph placed{-1, {}, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    if (bitmap.width <= 0 || bitmap.height <= 0) return placed;
    int x = 0, y = 0;
    if (!FindSpace(bitmap.width, bitmap.height, x, y)) {
        AddPage();
        // A new page has no shelves, so this finds room as long as the padded picture fits within
        // `PageSize` both ways.
        FindSpace(bitmap.width, bitmap.height, x, y);
    }
    auto& page = m_Pages.back();
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                    page.pixels.begin() + (y + row) * page.width + x);
    Grow(page.dirty, {x, y, bitmap.width, bitmap.height});
    placed.page = static_cast<int>(m_Pages.size()) - 1;
    float size = static_cast<float>(PageSize);
    placed.uv = {static_cast<float>(x) / size, static_cast<float>(y) / size, static_cast<float>(bitmap.width) / size,
                 static_cast<float>(bitmap.height) / size};
    return placed;
}

bool GlyphAtlas::FindSpace(int width, int height, int& x, int& y) {
    if (m_Pages.empty()) return false;
    width += Padding, height += Padding;
    // The first glyph on a shelf fixes its height. A shelf 41 high takes padded heights from 21 to
    // 41.
    for (auto& shelf : m_Shelves) {
        // A shelf takes glyphs up to its height, and not much smaller, so rows are not wasted.
        if (height > shelf.height || height * 2 < shelf.height || shelf.x + width > PageSize) continue;
        x = shelf.x, y = shelf.y;
        shelf.x += width;
        return true;
    }
    int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (top + height > PageSize || width > PageSize) return false;
    // The last value is the shelf's next free x, just past this glyph and its padding.
    m_Shelves.push_back({top, height, width});
    x = 0, y = top;
    return true;
}

void GlyphAtlas::AddPage() {
    m_Pages.push_back({PageSize, PageSize, std::vector<uint8_t>(static_cast<size_t>(PageSize) * PageSize), {}});
    // Shelves describe only the last page, so space left on earlier pages is not used again.
    m_Shelves.clear();
}

PixelRect GlyphAtlas::TakeDirty(int page) {
    if (page < 0 || page >= pageCount()) return {};
    // The rectangle is handed out once; a caller that drops it will not hear of those pixels again
    // until something near them changes.
    return std::exchange(m_Pages[static_cast<size_t>(page)].dirty, PixelRect{});
}

void GlyphAtlas::Clear() {
    m_Glyphs.clear();
    m_Pages.clear();
    m_Shelves.clear();
}

}  // namespace Engine
