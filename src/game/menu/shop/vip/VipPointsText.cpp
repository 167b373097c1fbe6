/*
 * Writes the points text, then places icon and text side by side as one group centred on x = 0,
 * keeping their y.
 */
#include "game/menu/shop/vip/VipPointsText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

void VipPointsText::Show(Engine::Text& text, Engine::GameObject* icon, int points, int maxPoints, float gap) {
    using Tarnwick::Core::NumberFormatting;
    text.SetText(NumberFormatting::Format(points) + " <color=#8D989F>/</color> " + NumberFormatting::Format(maxPoints));
    const float width = text.preferredWidth();
    auto* iconRect = icon ? icon->GetComponent<Engine::RectTransform>().get() : nullptr;
    const float iconWidth = iconRect ? iconRect->size().x : 0;
    // Left edge of the group. An icon of 40, a gap of 10 and a text of 150 start at -100, which
    // puts the icon's centre at -80 and the text's at 25.
    const float left = -(iconWidth + gap + width) / 2;
    if (iconRect) iconRect->SetAnchoredPosition({left + iconWidth / 2, iconRect->anchoredPosition().y});
    if (auto rect = text.GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({left + iconWidth + gap + width / 2, rect->anchoredPosition().y});
}

}  // namespace Kelvo
