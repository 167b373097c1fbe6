#include "game/menu/shop/exchange/SpinSectorGui.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/liveops/exchange/ExchangeRarityGui.h"

namespace Kelvo {

KELVO_REGISTER(SpinSectorGui);

void SpinSectorGui::Describe(Engine::Type<SpinSectorGui>& type) {
    using T = SpinSectorGui;
    type.Name("Kelvo::SpinSectorGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &T::m_RectTransform)
        .Field("m_Background", &T::m_Background)
        .Field("m_TextPivot", &T::m_TextPivot)
        .Field("m_Text", &T::m_Text);
}

void SpinSectorGui::Initialize(const SpinSector& sector, float previousPercent, int commonNumber) {
    const float start = previousPercent * FULL_CIRCLE_DEGREES;
    const float width = sector.percent() * FULL_CIRCLE_DEGREES;
    if (m_Background) {
        Engine::Color color = ExchangeRarityGui::GetColor(sector.rarity());
        // Common sectors alternate between their colour and the wheel showing through.
        if (sector.rarity() == ExchangeRarity::Common && commonNumber % 2 == 0) color = color.WithAlpha(0);
        m_Background->SetColor(color);
        m_Background->SetFillAmount(std::clamp(width / QUARTER_CIRCLE_DEGREES, 0.0f, 1.0f));
    }
    if (m_RectTransform) {
        m_RectTransform->SetAnchoredPosition({0, 0});
        m_RectTransform->transform().SetLocalEulerAngles({0, 0, start});
    }
    if (m_Text) m_Text->SetText(Tarnwick::Core::NumberFormatting::FormatSuffix(static_cast<float>(sector.amount())));
    if (m_TextPivot) m_TextPivot->transform().SetLocalEulerAngles({0, 0, width / 2});
    m_StartAngle = FULL_CIRCLE_DEGREES - start;
    m_MiddleAngle = FULL_CIRCLE_DEGREES - (start + width / 2);
    m_EndAngle = FULL_CIRCLE_DEGREES - (start + width);
}

void SpinSectorGui::FaceUp(float wheelAngle) {
    if (!m_Text) return;
    // The amount runs out along the radius; on the wheel's left half that reads upside down, so it turns half round
    // there. The small margin keeps the label under the pointer, straight up, from flickering between the two.
    constexpr float kMargin = 5;
    float middle = std::fmod(wheelAngle - m_MiddleAngle, FULL_CIRCLE_DEGREES);
    if (middle < 0) middle += FULL_CIRCLE_DEGREES;
    const bool leftHalf = middle > kMargin && middle < FULL_CIRCLE_DEGREES / 2 + kMargin;
    m_Text->transform().SetLocalEulerAngles({0, 0, leftHalf ? 270.0f : 90.0f});
}

}  // namespace Kelvo
