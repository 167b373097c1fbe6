/*
 * Loads a font file, shapes text into glyphs and renders glyphs as bitmaps, with HarfBuzz for
 * shaping and FreeType for outlines, both reading the same bytes in memory. Metrics and advances
 * are kept as fractions of the em, so they hold for every pixel size. Lookups fill caches of
 * characters and advances that outlive `Close`; `Shape` falls back on them while the font is
 * closed, whereas `Rasterize` then returns an empty bitmap.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Started on first use. A failed start is logged once and leaves a null library, on which
// `OpenFace` gives up.
FT_Library FontEngine() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) Log::Error("#Text# The font engine does not start");
        return created;
    }();
    return library;
}

// Ids start at 1 and are not reused; the atomic counter gives fonts made on different threads
// different ids.
uint64_t NextFontId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Source rows lie `pitch` bytes apart, which may be more than the width, while the copy is packed
// tight. With width 5 and pitch 8, the pixel at x 2, y 1 is read from offset 10 and stored at 7.
GlyphBitmap CopyBitmap(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap out{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), left, top, {}};
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y * out.width + x)] = bitmap.buffer[y * bitmap.pitch + x];
    return out;
}

/// The glyph's border of `pixels` width as a picture of its own, so an outline is one quad per glyph.
GlyphBitmap StrokeBorder(FT_GlyphSlot slot, int pixels) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(FontEngine(), &stroker);
    // The radius is in 64ths of a pixel: a border of 2 pixels is 128.
    FT_Stroker_Set(stroker, pixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    GlyphBitmap out;
    // The 0 picks the outer border. The final 1 in each call frees the glyph it replaces, so
    // `FT_Done_Glyph` below has just the last one to free.
    if (FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0 &&
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        out = CopyBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
    }
    FT_Stroker_Done(stroker);
    FT_Done_Glyph(glyph);
    return out;
}
}  // namespace

// The open file as both libraries see it. FreeType reads the blob's memory without copying it, so
// the blob must outlive `ft` and is released last. The HarfBuzz calls accept null, which lets a
// half-opened face be destroyed.
struct Font::Face {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    FT_Face ft = nullptr;
    // The size last set on `ft`, 0 before the first glyph is rendered.
    int pixelSize = 0;
    unsigned unitsPerEm = 1000;

    ~Face() {
        if (ft) FT_Done_Face(ft);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

Font::Font(std::string path, int faceIndex) : m_Path(std::move(path)), m_FaceIndex(faceIndex), m_Id(NextFontId()) {}

Font::~Font() = default;

Ref<Font> Font::Load(const std::string& path, int faceIndex) {
    Ref<Font> font(new Font(path, faceIndex));
    if (!font->OpenFace()) {
        Log::Error("#Text# Cannot open font {}", path);
        return {};
    }
    return font;
}

// Builds the face aside and stores it only when everything has opened. An early return destroys
// the partial face and leaves the font closed with its former metrics.
bool Font::OpenFace() {
    auto face = std::make_unique<Face>();
    face->blob = hb_blob_create_from_file_or_fail(m_Path.c_str());
    if (!face->blob || !FontEngine()) return false;
    unsigned length = 0;
    const char* data = hb_blob_get_data(face->blob, &length);
    if (FT_New_Memory_Face(FontEngine(), reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length),
                           m_FaceIndex, &face->ft) != 0)
        return false;
    face->face = hb_face_create(face->blob, static_cast<unsigned>(m_FaceIndex));
    face->font = hb_font_create(face->face);
    face->unitsPerEm = hb_face_get_upem(face->face);
    // Font units become fractions of the em: an ascender of 1900 in an em of 2048 gives about
    // 0.93. A face that states no em of its own takes HarfBuzz's value.
    auto em = static_cast<float>(face->ft->units_per_EM ? face->ft->units_per_EM : face->unitsPerEm);
    m_Ascender = static_cast<float>(face->ft->ascender) / em;
    m_Descender = static_cast<float>(face->ft->descender) / em;
    m_LineHeight = static_cast<float>(face->ft->height) / em;
    // The descender is usually negative, so the subtraction adds the two: 0.9 and -0.2 give 1.1.
    if (m_LineHeight <= 0) m_LineHeight = m_Ascender - m_Descender;
    m_Name = std::string(face->ft->family_name ? face->ft->family_name : "font") +
             (face->ft->style_name ? std::string(" ") + face->ft->style_name : "");
    m_Face = std::move(face);
    return true;
}

bool Font::open() const { return m_Face != nullptr; }

void Font::Close() { m_Face.reset(); }

bool Font::Reopen() { return open() || OpenFace(); }

bool Font::HasCharacter(char32_t c) const {
    auto known = m_Characters.find(c);
    // Glyph 0 records that the font lacks the character, so misses are cached too. A character not
    // yet looked up while the font is closed is reported as lacking but not cached, and is looked
    // up properly after `Reopen`.
    if (known != m_Characters.end()) return known->second != 0;
    if (!m_Face) return false;
    uint32_t glyph = FT_Get_Char_Index(m_Face->ft, c);
    m_Characters[c] = glyph;
    return glyph != 0;
}

// Caches glyph and advance ahead of use, so that the characters can still be placed after `Close`.
// Returns those without a glyph, repeated as often as they occur.
std::u32string Font::AddCharacters(std::u32string_view characters) {
    std::u32string missing;
    for (char32_t c : characters) {
        if (!HasCharacter(c)) {
            missing.push_back(c);
            continue;
        }
        uint32_t glyph = m_Characters[c];
        if (m_Face && !m_Advances.contains(glyph))
            m_Advances[glyph] = static_cast<float>(hb_font_get_glyph_h_advance(m_Face->font, glyph)) /
                                static_cast<float>(m_Face->unitsPerEm);
    }
    return missing;
}

void Font::Shape(std::u32string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out) const {
    if (!m_Face) return ShapeFromMemory(text, start, length, out);
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text goes in with the range to shape, so HarfBuzz sees the neighbours of the run.
    // Clusters therefore count from the start of the text: a run starting at 4 has clusters from 4
    // on.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(length));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Face->font, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    bool rtl = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
    float em = static_cast<float>(m_Face->unitsPerEm);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph{this,
                          infos[i].codepoint,
                          static_cast<int>(infos[i].cluster),
                          static_cast<float>(positions[i].x_advance) / em,
                          static_cast<float>(positions[i].x_offset) / em,
                          static_cast<float>(positions[i].y_offset) / em,
                          rtl};
        // Remembers the glyph's plain advance rather than the shaped one, which may include
        // kerning against this particular neighbour.
        m_Advances.try_emplace(glyph.glyph,
                               static_cast<float>(hb_font_get_glyph_h_advance(m_Face->font, glyph.glyph)) / em);
        out.push_back(glyph);
    }
    hb_buffer_destroy(buffer);
}

void Font::ShapeFromMemory(std::u32string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out) const {
    // Without the file there is no kerning or ligature, but every glyph seen before keeps its place.
    for (size_t i = start; i < start + length && i < text.size(); ++i) {
        auto known = m_Characters.find(text[i]);
        // A character not in the cache becomes glyph 0, and a glyph with no remembered advance
        // takes half an em, 16 pixels at size 32.
        uint32_t glyph = known == m_Characters.end() ? 0 : known->second;
        auto advance = m_Advances.find(glyph);
        out.push_back(
            {this, glyph, static_cast<int>(i), advance == m_Advances.end() ? 0.5f : advance->second, 0, 0, false});
    }
}

GlyphBitmap Font::Rasterize(uint32_t glyph, int pixelSize, GlyphStyle style) const {
    if (!m_Face || pixelSize <= 0) return {};
    FT_Face face = m_Face->ft;
    // The face keeps its size between calls, so a run of glyphs at one size sets it once.
    if (m_Face->pixelSize != pixelSize && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0)
        m_Face->pixelSize = pixelSize;
    // Light hinting keeps stems sharp vertically without moving glyphs away from their shaped advances.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    // The styles below reshape an outline, so a glyph in another format yields an empty bitmap.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    if (style.italic) {
        // A slant in 16.16 fixed point: 0x3800 is 0.21875, so a point 32 pixels above the baseline
        // moves 7 pixels to the right.
        FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    // The strength is in 64ths of a pixel and grows with the size: at 32 pixels it is 96, or 1.5
    // pixels, in width only. Slant and weight come before the border, so that it follows the
    // styled shape.
    if (style.bold) FT_Outline_EmboldenXY(&slot->outline, pixelSize * 3, 0);
    if (style.outline > 0) return StrokeBorder(slot, style.outline);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return CopyBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

}  // namespace Engine
