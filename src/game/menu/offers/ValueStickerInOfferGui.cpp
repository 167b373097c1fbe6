/*
 * Colours a sticker by how large the extra value is and writes the signed percentage on it,
 * skipping whichever of the two parts is not set.
 */
#include "game/menu/offers/ValueStickerInOfferGui.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(ValueStickerInOfferGui);

// A value of 150 gives (150 - 100) / 200 = 0.25; 80 is held at 0 and 350 at 1.
float ValueStickerInOfferGui::GetProgress(float value) { return std::clamp((value - MIN) / (MAX - MIN), 0.f, 1.f); }

void ValueStickerInOfferGui::Initialize(int valuePercent, const Tarnwick::Core::LocalizationModule& localization) {
    if (m_Background) {
        Engine::Color color =
            KelvoColors::valueStickerGradient().Evaluate(GetProgress(static_cast<float>(valuePercent)));
        // Keeps the background's present alpha, which the gradient's own would otherwise replace.
        color.a = m_Background->color().a;
        m_Background->SetColor(color);
    }
    if (m_Text)
        m_Text->SetText(localization.LocalizeFormat(
            "ID_XExtra", {Tarnwick::Core::NumberFormatting::FormatPercentSigned(valuePercent)}));
}

}  // namespace Kelvo
