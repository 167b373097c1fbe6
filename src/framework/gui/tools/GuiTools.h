#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Core {

/// Lines up an amount with an icon (or two texts around an icon) and centres the group on `offset`, for prices,
/// currency amounts and rewards. All elements of one call share a parent and anchors; only their x moves. An
/// icon's x is its centre and a text's x its left end, except the left text of the three-part line, whose x is
/// its right end. Texts are set before they are measured; a text counts with the smaller of the width it needs
/// and its label's width.
class GuiTools {
public:
    static void CenterRectTransformAndAmount(Engine::RectTransform& rectTransform, Engine::Text& text,
                                             std::string textContent, float space = 15, float offset = 0);
    static void CenterIconAndAmount(Engine::Image& icon, Engine::Text& text, std::string textContent, float space = 15,
                                    float offset = 0);
    static void CenterAmountAndIcon(Engine::Image& icon, Engine::Text& text, std::string textContent, float space = 15,
                                    float offset = 0);
    static void CenterTextWithRectTransformInside(Engine::Text& leftText, Engine::RectTransform& rectTransform,
                                                  Engine::Text& rightText, std::string leftTextContent,
                                                  std::string rightTextContent, float space = 15, float offset = 0);
    static void CenterTextWithIconInside(Engine::Text& leftText, Engine::Image& icon, Engine::Text& rightText,
                                         std::string leftTextContent, std::string rightTextContent, float space = 15,
                                         float offset = 0);
    /// Centres a left-anchored text on its reference point by its used width.
    static void CenterTextAnchoredToLeft(Engine::Text& text);

    /// Puts a rented element in the middle of its new parent at its own size.
    static void PlaceInCentre(Engine::Component& element);

    /// The smaller of the width the label's text needs on one line and the label's own width.
    static float UsedWidth(Engine::Text& text);
};

}  // namespace Tarnwick::Core
