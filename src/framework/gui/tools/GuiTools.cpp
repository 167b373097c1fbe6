/*
 * Places icons and texts side by side so that the whole row is centred on an offset. Each row
 * method sets its texts, measures them with UsedWidth, works out the row's left edge from the
 * total width and then moves the elements through SetX. The Image variants that end in a
 * RectTransform call share that arithmetic.
 */
#include "framework/gui/tools/GuiTools.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Text;

namespace {

void SetX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }

}  // namespace

void GuiTools::PlaceInCentre(Engine::Component& element) {
    element.transform().SetLocalScale({1, 1, 1});
    if (auto rect = element.GetComponent<RectTransform>()) {
        // Anchors and pivot both go to the middle, so the zero position below puts the element's
        // centre on the parent's centre.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
}

// Capped at the label's width, so long text does not widen the row: a text needing 140 in a label
// of 100 counts as 100.
float GuiTools::UsedWidth(Text& text) { return std::min(text.preferredWidth(), text.rectTransform().size().x); }

void GuiTools::CenterRectTransformAndAmount(RectTransform& rectTransform, Text& text, std::string textContent,
                                            float space, float offset) {
    text.SetText(std::move(textContent));
    const float w = rectTransform.size().x;
    // Left edge of the row. With w = 40, a used width of 60, space 15 and offset 0 it is -57.5, so
    // the icon's centre goes to -37.5 and the text starts at -2.5 and ends at 57.5.
    const float start = offset - (w + space + UsedWidth(text)) / 2;
    SetX(rectTransform, start + w / 2);
    SetX(text.rectTransform(), start + w + space);
}

void GuiTools::CenterIconAndAmount(Engine::Image& icon, Text& text, std::string textContent, float space,
                                   float offset) {
    CenterRectTransformAndAmount(icon.rectTransform(), text, std::move(textContent), space, offset);
}

void GuiTools::CenterAmountAndIcon(Engine::Image& icon, Text& text, std::string textContent, float space,
                                   float offset) {
    text.SetText(std::move(textContent));
    RectTransform& rect = icon.rectTransform();
    const float w = rect.size().x;
    const float tw = UsedWidth(text);
    // The mirrored row: with the same 40, 60 and 15 the text starts at -57.5 and the icon's centre
    // lands at 37.5, its right edge at 57.5.
    const float start = offset - (tw + space + w) / 2;
    SetX(text.rectTransform(), start);
    SetX(rect, start + tw + space + w / 2);
}

void GuiTools::CenterTextWithRectTransformInside(Text& leftText, RectTransform& rectTransform, Text& rightText,
                                                 std::string leftTextContent, std::string rightTextContent, float space,
                                                 float offset) {
    leftText.SetText(std::move(leftTextContent));
    rightText.SetText(std::move(rightTextContent));
    const float w = rectTransform.size().x;
    const float lw = UsedWidth(leftText);
    const float total = lw + space + w + space + UsedWidth(rightText);
    // Right end of the left text, from which the other two positions follow. With text widths 60
    // and 30, w = 40 and space 15 the total is 160, so left is -20, the icon's centre 15 and the
    // right text's start 50; the row spans -80 to 80.
    const float left = offset - total / 2 + lw;
    const float icon = left + space + w / 2;
    SetX(leftText.rectTransform(), left);
    SetX(rectTransform, icon);
    SetX(rightText.rectTransform(), icon + w / 2 + space);
}

void GuiTools::CenterTextWithIconInside(Text& leftText, Engine::Image& icon, Text& rightText,
                                        std::string leftTextContent, std::string rightTextContent, float space,
                                        float offset) {
    CenterTextWithRectTransformInside(leftText, icon.rectTransform(), rightText, std::move(leftTextContent),
                                      std::move(rightTextContent), space, offset);
}

// Moves the left end back by half the used width, so a text using 60 starts at -30.
void GuiTools::CenterTextAnchoredToLeft(Text& text) { SetX(text.rectTransform(), -UsedWidth(text) / 2); }

}  // namespace Tarnwick::Core
