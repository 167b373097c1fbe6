#pragma once
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

/// A text in its rectangle: font, size, alignment, wrapping, auto-size, rich-text tags (colours, links), outline
/// and shadow, laid out by the text library with glyphs drawn at the pixel size shown. The graphic's colour tints
/// it all. Its preferred width and height are right in the call that set the text, and layouts ask for them.
class Text : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Text>& type) {
        type.Name("Engine::Text")
            .Base<Graphic>()
            .Field("text", &Text::m_Text)
            .Field("font", &Text::m_FontName)
            .Field("bold", &Text::m_Bold)
            .Field("fontSize", &Text::m_FontSize)
            .Field("richText", &Text::m_RichText)
            .Field("wordWrap", &Text::m_WordWrap)
            .Field("uppercase", &Text::m_Uppercase)
            .Field("horizontal", &Text::m_Horizontal)
            .Field("vertical", &Text::m_Vertical)
            .Field("lineSpacing", &Text::m_LineSpacing)
            .Field("overflow", &Text::m_Overflow)
            .Field("autoSize", &Text::m_AutoSize)
            .Field("minSize", &Text::m_MinSize)
            .Field("maxSize", &Text::m_MaxSize)
            .Field("outlineWidth", &Text::m_OutlineWidth)
            .Field("outlineColor", &Text::m_OutlineColor)
            .Field("shadowOffset", &Text::m_ShadowOffset)
            .Field("shadowColor", &Text::m_ShadowColor)
            .Field("emoticons", &Text::m_SpritesName);
    }

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    /// A font by resource path or file; empty for the default face.
    void SetFont(std::string name);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void SetWordWrap(bool on);
    void SetAutoSize(bool on, float minSize, float maxSize);
    bool autoSize() const { return m_AutoSize; }
    float autoMinSize() const { return m_MinSize; }
    /// The largest size auto-sizing may choose.
    float autoMaxSize() const { return m_MaxSize; }
    void SetOutline(float width, const Color& color);
    void SetShadow(Vector2 offset, const Color& color);
    void SetOverflow(TextOverflow overflow);
    void SetUppercase(bool on);
    /// The font's bold face for the whole text (rich text only; `<b>` tags do it for a part).
    void SetBold(bool on);
    /// Whether tags in the text are read; off, a text shows its tags as it was written.
    void SetRichText(bool on);
    /// The sprite atlas whose pictures stand for characters ("emoticons"); empty for none.
    void SetInlineSprites(std::string atlas);

    float preferredWidth();
    float preferredHeight();
    /// The laid-out text in the rectangle as it is now.
    const TextGeometry& geometry();
    /// The id of the link under a screen point, or empty.
    std::string LinkAt(Vector2 screen);

    Ref<Texture> texture() const override;
    bool populatesForScale() const override { return true; }

    float minSize(int /*axis*/) const override { return 0; }
    float preferredSize(int axis) const override;
    float flexibleSize(int /*axis*/) const override { return -1; }

protected:
    void Awake() override;
    void PopulateMesh(UiMesh& mesh) override;

private:
    /// Carries the fields, the rectangle and the canvas's scale into the layout.
    TextLayout& Layout() const;
    void Changed();

    std::string m_Text;
    std::string m_FontName;
    bool m_Bold = false;
    float m_FontSize = 36;
    bool m_RichText = true;
    bool m_WordWrap = true;
    bool m_Uppercase = false;
    HorizontalAlignment m_Horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_Vertical = VerticalAlignment::Top;
    float m_LineSpacing = 1;
    TextOverflow m_Overflow = TextOverflow::Overflow;
    bool m_AutoSize = false;
    float m_MinSize = 18, m_MaxSize = 72;
    float m_OutlineWidth = 0;
    Color m_OutlineColor{0, 0, 0, 1};
    Vector2 m_ShadowOffset{2, -2};
    Color m_ShadowColor{0, 0, 0, 0};

    std::string m_SpritesName;

    mutable TextLayout m_Layout;
    mutable Ref<Font> m_Font;
    mutable std::string m_LoadedFont;
    int m_Page = 0;  // of the first glyph drawn
    std::vector<int> m_Order;
};

}  // namespace Engine
