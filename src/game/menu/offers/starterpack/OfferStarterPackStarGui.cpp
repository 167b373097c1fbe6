/*
 * Shows or hides one star, colours its glow, and pins it to the left or right edge of its parent.
 */
#include "game/menu/offers/starterpack/OfferStarterPackStarGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

KELVO_REGISTER(OfferStarterPackStarGui);

void OfferStarterPackStarGui::Describe(Engine::Type<OfferStarterPackStarGui>& type) {
    type.Name("Kelvo::OfferStarterPackStarGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &OfferStarterPackStarGui::m_RectTransform)
        .Field("m_Glow", &OfferStarterPackStarGui::m_Glow);
}

void OfferStarterPackStarGui::Initialize(bool show, Engine::Color color) {
    gameObject().SetActive(show);
    if (m_Glow) m_Glow->SetColor(color);
}

// One positive distance serves both sides: 40 becomes x 40 from the left edge or -40 from the
// right edge, so the star moves inward either way. The y anchors and the y position stay as laid
// out.
void OfferStarterPackStarGui::SetPosition(bool isRight, float positionX) {
    if (!m_RectTransform) return;
    const float side = isRight ? 1.f : 0.f;
    m_RectTransform->SetAnchorMin({side, m_RectTransform->anchorMin().y});
    m_RectTransform->SetAnchorMax({side, m_RectTransform->anchorMax().y});
    m_RectTransform->SetAnchoredPosition({isRight ? -positionX : positionX, m_RectTransform->anchoredPosition().y});
}

}  // namespace Kelvo
