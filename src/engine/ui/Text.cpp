/*
 * Collects a text and its styling in fields, passes them to a TextLayout and turns the glyph quads
 * it returns into mesh parts. Setters only store and mark the graphic dirty; the layout catches up
 * when somebody asks, because geometry, preferred sizes, link lookup and mesh building all go
 * through Layout().
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

KELVO_REGISTER(Text);

void Text::Awake() { Changed(); }

void Text::Changed() {
    SetVerticesDirty();
    // The layout is marked only while the component is alive; the vertices are marked in either
    // case.
    if (IsAlive()) SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    m_FontSize = size;
    Changed();
}

void Text::SetFont(std::string name) {
    m_FontName = std::move(name);
    Changed();
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    m_Horizontal = horizontal;
    m_Vertical = vertical;
    Changed();
}

void Text::SetWordWrap(bool on) {
    m_WordWrap = on;
    Changed();
}

void Text::SetAutoSize(bool on, float minSize, float maxSize) {
    m_AutoSize = on;
    m_MinSize = minSize;
    m_MaxSize = maxSize;
    Changed();
}

void Text::SetOutline(float width, const Color& color) {
    m_OutlineWidth = width;
    m_OutlineColor = color;
    Changed();
}

void Text::SetShadow(Vector2 offset, const Color& color) {
    m_ShadowOffset = offset;
    m_ShadowColor = color;
    Changed();
}

void Text::SetOverflow(TextOverflow overflow) {
    m_Overflow = overflow;
    Changed();
}

void Text::SetUppercase(bool on) {
    m_Uppercase = on;
    Changed();
}

void Text::SetBold(bool on) {
    m_Bold = on;
    Changed();
}

void Text::SetRichText(bool on) {
    if (m_RichText == on) return;
    m_RichText = on;
    Changed();
}

void Text::SetInlineSprites(std::string atlas) {
    if (atlas == m_SpritesName) return;
    m_SpritesName = std::move(atlas);
    Changed();
}

// Compares before it sets, so repeated calls with nothing changed leave the layout's settings and
// text alone. The layout and font are mutable so that const size queries can refresh them too.
TextLayout& Text::Layout() const {
    // The font is looked up again when the name differs from the one last loaded, or when the last
    // lookup gave none.
    if (!m_Font || m_LoadedFont != m_FontName) {
        m_LoadedFont = m_FontName;
        m_Font = m_FontName.empty() ? FontLibrary::Default() : FontLibrary::Get(m_FontName);
    }
    TextSettings settings;
    settings.font = m_Font;
    settings.fontSize = m_FontSize;
    settings.richText = m_RichText;
    settings.wordWrap = m_WordWrap;
    settings.uppercase = m_Uppercase;
    settings.horizontal = m_Horizontal;
    settings.vertical = m_Vertical;
    settings.lineSpacing = m_LineSpacing;
    settings.overflow = m_Overflow;
    settings.autoSize = m_AutoSize;
    settings.minSize = m_MinSize;
    settings.maxSize = m_MaxSize;
    settings.outlineWidth = m_OutlineWidth;
    settings.outlineColor = m_OutlineColor;
    settings.shadowOffset = m_ShadowOffset;
    settings.shadowColor = m_ShadowColor;
    settings.sprites = InlineSprites::Named(m_SpritesName);
    // Without a live object there is no rectangle to read, so box and scale keep the defaults of
    // TextSettings.
    if (IsAlive()) {
        const RectTransform& rect = rectTransform();
        settings.box = rect.rect();
        const Canvas* canvas = Canvas::Of(*this);
        // The length of the matrix's first column is the scale along x, whatever the rotation: a
        // column of (0, 2, 0) gives 2. The floor of 0.01 below keeps the scale above zero for an
        // object shrunk to nothing.
        const float worldScale = glm::length(Vector3(rect.transform().localToWorldMatrix()[0]));
        settings.scale = std::max(0.01f, canvas ? worldScale : 1.0f);
    }
    if (m_Layout.settings() != settings) m_Layout.SetSettings(std::move(settings));
    const bool bold = m_Bold && m_RichText;
    // The 7 is the length of both bold tags, 3 and 4. For a bold "Hi" the layout should hold 9
    // characters, with the 2 of the text starting at 3. The size is tested first because compare
    // throws when its start lies past the end of the string.
    const size_t wanted = m_Text.size() + (bold ? 7 : 0);
    if (m_Layout.text().size() != wanted || m_Layout.text().compare(bold ? 3 : 0, m_Text.size(), m_Text) != 0)
        m_Layout.SetText(bold ? "<b>" + m_Text + "</b>" : m_Text);
    return m_Layout;
}

const TextGeometry& Text::geometry() { return Layout().geometry(); }
float Text::preferredWidth() { return Layout().preferredWidth(); }
float Text::preferredHeight() { return Layout().preferredHeight(); }

float Text::preferredSize(int axis) const {
    TextLayout& layout = Layout();
    return axis == 0 ? layout.preferredWidth() : layout.preferredHeight();
}

std::string Text::LinkAt(Vector2 screen) {
    Vector2 local;
    // A point that cannot be brought into the rectangle's space gives the same empty answer as a
    // place with no link.
    if (!rectTransform().ScreenPointToLocal(screen, local)) return {};
    return geometry().LinkAt(local);
}

// Follows the last PopulateMesh, which sets the page; until then it is page 0.
Ref<Texture> Text::texture() const { return UiTextures::GlyphPage(m_Page); }

void Text::PopulateMesh(UiMesh& mesh) {
    const std::vector<GlyphQuad>& quads = Layout().geometry().quads;
    // Shadows stay under outlines under faces; within a layer, glyphs from one atlas page go together so that a
    // text spread over pages costs a part a page, and so do the pictures of one sprite atlas.
    m_Order.resize(quads.size());
    std::iota(m_Order.begin(), m_Order.end(), 0);
    std::sort(m_Order.begin(), m_Order.end(), [&](int a, int b) {
        const GlyphQuad &first = quads[static_cast<size_t>(a)], &second = quads[static_cast<size_t>(b)];
        return std::tie(first.layer, first.sprites, first.page, a) <
               std::tie(second.layer, second.sprites, second.page, b);
    });
    m_Page = quads.empty() ? 0 : quads[static_cast<size_t>(m_Order.front())].page;
    const Color tint = color();
    // No quad's page can be taken as already open at -1, so the first glyph starts a part even on
    // page 0.
    int page = -1;
    const SpriteAtlas* sprites = nullptr;
    for (int index : m_Order) {
        const GlyphQuad& quad = quads[static_cast<size_t>(index)];
        // The page counts only for glyphs; pictures from one atlas share a part whatever their
        // page says. Glyphs on pages 0, 0 and 1 of a layer make two parts.
        if (quad.sprites != sprites || (!sprites && quad.page != page)) {
            sprites = quad.sprites;
            page = quad.page;
            mesh.BeginPart(sprites ? UiTextures::Of(*sprites) : UiTextures::GlyphPage(page));
        }
        // Pages and atlases store their first row first; texture coordinates here grow upwards.
        const Vector2 uvLow(quad.uv.xMin(), quad.uv.yMax()), uvHigh(quad.uv.xMax(), quad.uv.yMin());
        mesh.AddQuad(quad.rect.position(), quad.rect.position() + quad.rect.size(), uvLow, uvHigh, quad.color * tint);
    }
}

}  // namespace Engine
