/*
 * Switches between a regular price and a sale price pair, then fills in the part that applies. A
 * price below 1 is treated as free, whether or not a sale is given.
 */
#include "game/menu/widgets/sales/PriceAndSaleGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"

namespace Kelvo {

KELVO_REGISTER(PriceAndSaleGui);

namespace {
using Tarnwick::Core::GuiTools;
using Tarnwick::Core::NumberFormatting;
}  // namespace

void PriceAndSaleGui::Initialize(int price, int originalPrice, const Sales::Sale* sale) {
    const bool onSale = sale != nullptr;
    // A free item under a sale turns on both parts, because the word for free is written in the
    // regular one.
    if (m_RegularPart) m_RegularPart->SetActive(!onSale || price < 1);
    if (m_SalePart) m_SalePart->SetActive(onSale);
    // With a price of 80 and an original of 100, the previous text gets 100 and the current one
    // 80.
    if (onSale && price >= 1) {
        if (m_PreviousIcon && m_PreviousPrice)
            GuiTools::CenterIconAndAmount(*m_PreviousIcon, *m_PreviousPrice, NumberFormatting::Format(originalPrice),
                                          kSaleSpacing);
        if (m_CurrentIcon && m_CurrentPrice)
            GuiTools::CenterIconAndAmount(*m_CurrentIcon, *m_CurrentPrice, NumberFormatting::Format(price),
                                          kSaleSpacing);
        return;
    }
    // Hidden for a free item, so the text stands alone and is centred by itself below.
    if (m_Icon) m_Icon->gameObject().SetActive(price >= 1);
    if (!m_Price) return;
    if (price >= 1) {
        if (m_Icon) GuiTools::CenterIconAndAmount(*m_Icon, *m_Price, NumberFormatting::Format(price), kRegularSpacing);
        return;
    }
    m_Price->SetText(m_Localization ? m_Localization->Localize("ID_Free") : "");
    GuiTools::CenterTextAnchoredToLeft(*m_Price);
}

}  // namespace Kelvo
