#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

struct SpriteFrame;

/// One glyph of shaped text, in em units (multiply by the font size).
struct ShapedGlyph {
    const class Font* font = nullptr;
    uint32_t glyph = 0;
    /// Index of the first character it stands for.
    int cluster = 0;
    float advance = 0, offsetX = 0, offsetY = 0;
    bool rightToLeft = false;
    /// A picture drawn in the character's place instead of the glyph.
    const SpriteFrame* sprite = nullptr;
};

/// How a glyph's picture is drawn beyond the font's own outline.
struct GlyphStyle {
    bool bold = false;    // thickened, for a face without a bold of its own
    bool italic = false;  // slanted
    int outline = 0;      // pixels of border drawn around the glyph instead of the glyph
    bool operator==(const GlyphStyle&) const = default;
};

/// A glyph's picture: coverage rows from the top, and where it sits from the pen on the baseline.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // pixels right of the pen and above the baseline
    std::vector<uint8_t> pixels;
};

/// A typeface from a font file: shapes text and draws glyphs. The file can be closed while the font is kept:
/// what was already looked up and drawn stays usable, and text still lays out with the advances it knows.
class Font : public Object {
public:
    /// Opens a font file (a face of a collection by index); a missing or broken file is an error line and none.
    static Ref<Font> Load(const std::string& path, int faceIndex = 0);
    ~Font() override;

    const std::string& name() const { return m_Name; }
    const std::string& path() const { return m_Path; }
    uint64_t id() const { return m_Id; }
    bool open() const;
    /// Lets go of the file; glyphs already drawn into an atlas remain.
    void Close();
    /// Opens the file again after `Close`.
    bool Reopen();

    /// Whether this face (not its fall-backs) has the character.
    bool HasCharacter(char32_t c) const;
    /// Looks up the characters now, so that they stay known after `Close`; returns those the face lacks.
    std::u32string AddCharacters(std::u32string_view characters);
    /// Fonts tried in order for characters this one lacks. Editable.
    std::vector<Ref<Font>>& fallbacks() { return m_Fallbacks; }
    const std::vector<Ref<Font>>& fallbacks() const { return m_Fallbacks; }
    /// The face used for bold text; without one, bold is drawn thickened.
    const Ref<Font>& boldFace() const { return m_Bold; }
    void SetBoldFace(Ref<Font> bold) { m_Bold = std::move(bold); }

    /// Above and below the baseline, and from one baseline to the next, in em.
    float ascender() const { return m_Ascender; }
    float descender() const { return m_Descender; }
    float lineHeight() const { return m_LineHeight; }

    /// Shapes `length` characters from `start`, with the rest of `text` as context, and appends the glyphs.
    void Shape(std::u32string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out) const;
    /// Draws a glyph at a pixel size; empty when the font is closed or the glyph has no picture.
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, GlyphStyle style) const;

private:
    struct Face;
    Font(std::string path, int faceIndex);
    bool OpenFace();
    void ShapeFromMemory(std::u32string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out) const;

    std::string m_Path, m_Name;
    int m_FaceIndex = 0;
    uint64_t m_Id = 0;
    std::unique_ptr<Face> m_Face;
    std::vector<Ref<Font>> m_Fallbacks;
    Ref<Font> m_Bold;
    float m_Ascender = 0.8f, m_Descender = -0.2f, m_LineHeight = 1.2f;
    // Kept through a close: which glyph each character is, and how far each glyph advances (em).
    mutable std::unordered_map<char32_t, uint32_t> m_Characters;
    mutable std::unordered_map<uint32_t, float> m_Advances;
};

}  // namespace Engine
