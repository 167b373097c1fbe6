/*
 * Colours the border, sets the icon and places the badge on one side of its anchor; a part that is
 * not assigned is skipped.
 */
#include "game/menu/offers/HeroTypeHexLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(HeroTypeHexLook);

void HeroTypeHexLook::Describe(Engine::Type<HeroTypeHexLook>& type) {
    type.Name("Kelvo::HeroTypeHexLook")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &HeroTypeHexLook::m_RectTransform)
        .Field("m_Border", &HeroTypeHexLook::m_Border)
        .Field("m_Icon", &HeroTypeHexLook::m_Icon);
}

void HeroTypeHexLook::Initialize(Engine::Color color, const std::string& spriteName) {
    if (m_Border) m_Border->SetColor(color);
    if (m_Icon) m_Icon->SetSprite(spriteName);
}

// Mirrors the badge about its anchor: x becomes 194 on the right and -194 on the left, while y
// stays as the layout has it.
void HeroTypeHexLook::SetPosition(bool isRight) {
    if (!m_RectTransform) return;
    const Engine::Vector2 at = m_RectTransform->anchoredPosition();
    m_RectTransform->SetAnchoredPosition({isRight ? kSideX : -kSideX, at.y});
}

}  // namespace Kelvo
