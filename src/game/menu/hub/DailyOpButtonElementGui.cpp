/*
 * Dresses one element's mark on the daily ops button: Initialize picks the icon from the element
 * and sets the overlay and stroke by whether that element is active.
 */
#include "game/menu/hub/DailyOpButtonElementGui.h"

#include "engine/ui/Image.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpButtonElementGui);

void DailyOpButtonElementGui::Describe(Engine::Type<DailyOpButtonElementGui>& type) {
    using G = DailyOpButtonElementGui;
    type.Name("Kelvo::DailyOpButtonElementGui")
        .Base<Engine::Component>()
        .Field("m_ElementTypeIcon", &G::m_ElementTypeIcon)
        .Field("m_ElementTypeIconOverlay", &G::m_ElementTypeIconOverlay)
        .Field("m_ElementTypeStroke", &G::m_ElementTypeStroke);
}

void DailyOpButtonElementGui::Initialize(ElementType element, bool isActiveElement) {
    if (m_ElementTypeIcon) m_ElementTypeIcon->SetSprite(ElementTypeGui::GetIconSpriteName(element));
    // The overlay does the greying: for an active element it turns transparent and leaves the icon
    // clear, otherwise it is painted grayDailyOp while the stroke drops from 1 to 0.2.
    if (m_ElementTypeIconOverlay)
        m_ElementTypeIconOverlay->SetColor(isActiveElement ? KelvoColors::transparent() : KelvoColors::grayDailyOp());
    if (m_ElementTypeStroke) m_ElementTypeStroke->SetAlpha(isActiveElement ? 1.0f : 0.2f);
}

}  // namespace Kelvo
