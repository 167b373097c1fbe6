/*
 * Fills one offer line with text beside a gold icon, asking the localization module for the text's
 * characters before laying it out.
 */
#include "game/menu/shop/gold/DailyGoldInfoGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldInfoGui);

void DailyGoldInfoGui::Describe(Engine::Type<DailyGoldInfoGui>& type) {
    type.Name("Kelvo::DailyGoldInfoGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &DailyGoldInfoGui::m_RectTransform)
        .Field("m_GoldIcon", &DailyGoldInfoGui::m_GoldIcon)
        .Field("m_OfferText", &DailyGoldInfoGui::m_OfferText);
}

void DailyGoldInfoGui::Initialize(const std::string& text, Tarnwick::Core::LocalizationModule& localization) {
    // The price comes from the store, in whatever script its currency is written.
    if (!text.empty()) localization.RequestSystemText(text);
    // The helper gets icon and text together, with a gap of 8, so both must be present; an empty
    // text still goes through and clears the old line.
    if (m_GoldIcon && m_OfferText) Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_GoldIcon, *m_OfferText, text, 8);
}

}  // namespace Kelvo
