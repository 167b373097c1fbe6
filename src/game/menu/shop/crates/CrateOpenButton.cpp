/*
 * Draws one buy button from a crate row and an optional sale. Initialize picks the first-buy or
 * buy-again price, asks the guarantee and discount hints for their text, and hands both the
 * current and the struck-through price to ShowPrice. Amounts stay unmodified until ShownPrice
 * applies the sale's modifier and rounds up, so whoever needs the figure the player saw must go
 * through ShownPrice too. Parts missing from the prefab are skipped.
 */
#include "game/menu/shop/crates/CrateOpenButton.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/sales/Sale.h"
#include "game/menu/shop/crates/CrateButtonHints.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(CrateOpenButton);

void CrateOpenButton::Describe(Engine::Type<CrateOpenButton>& type) {
    type.Name("Kelvo::CrateOpenButton")
        .Base<Engine::Component>()
        .Field("m_Button", &CrateOpenButton::m_Button)
        .Field("m_Title", &CrateOpenButton::m_Title)
        .Field("m_CurrencyIcon", &CrateOpenButton::m_CurrencyIcon)
        .Field("m_FactionIcon", &CrateOpenButton::m_FactionIcon)
        .Field("m_Prize", &CrateOpenButton::m_Prize)
        .Field("m_PreviousPricePart", &CrateOpenButton::m_PreviousPricePart)
        .Field("m_PreviousPriceIcon", &CrateOpenButton::m_PreviousPriceIcon)
        .Field("m_PreviousPriceFactionImage", &CrateOpenButton::m_PreviousPriceFactionImage)
        .Field("m_PreviousPrice", &CrateOpenButton::m_PreviousPrice)
        .Field("m_StrikeThrough", &CrateOpenButton::m_StrikeThrough)
        .Field("m_GuaranteedCrateGui", &CrateOpenButton::m_GuaranteedCrateGui)
        .Field("m_DiscountHintGui", &CrateOpenButton::m_DiscountHintGui)
        .Field("m_CrateSaleGui", &CrateOpenButton::m_CrateSaleGui);
}

std::string CrateOpenButton::CurrencyIcon(CurrencyType type) {
    switch (type) {
        case CurrencyType::ArenaToken:
            return "kelvo-menu-arena-token-icon-small";
        case CurrencyType::Hard:
            return "kelvo-menu-currency-gold";
        case CurrencyType::PrimaryEventToken:
            return "kelvo-menu-event-token-icon-small";
        default:
            return "kelvo-menu-currency-bucks";
    }
}

// The product is taken in single precision before rounding up. 99 at 0.5 is 49.5 and shows 50. 5
// at 0.6 comes to exactly 3; in double precision the float modifier's tiny excess would push it to
// 4.
int32_t CrateOpenButton::ShownPrice(int32_t amount, float modifier) {
    return static_cast<int32_t>(std::ceil(static_cast<float>(amount) * modifier));
}

void CrateOpenButton::Initialize(const CrateData& crate, int32_t row, bool isBuyAgain,
                                 const Engine::Ref<Sales::Sale>& crateSale) {
    // Without a sale the modifier is 1, which leaves amounts as they are.
    const float discount = crateSale ? crateSale->modifier() : 1.0f;
    const CrateCurrency& prices = *crate.GetCrateCurrency(row);
    const auto price = prices.GetPrice(isBuyAgain, discount);
    const int32_t original = prices.GetOriginalPrice(discount);
    if (m_GuaranteedCrateGui) m_GuaranteedCrateGui->Initialize(prices.GetGuaranteedHint());
    if (m_DiscountHintGui) m_DiscountHintGui->Initialize(prices.GetGuiHintDiscount(isBuyAgain, discount));
    const int32_t count = crate.GetCrateCount(row);
    if (m_Title)
        m_Title->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_OpenX", {count})
                                        : "OPEN " + std::to_string(count));
    if (m_Prize)
        ShowPrice(m_CurrencyIcon.get(), m_FactionIcon.get(), *m_Prize, price->currencyType(),
                  ShownPrice(price->amount(), discount), kPriceGap);
    // Both amounts are compared before the modifier, which then applies to each: 80 against an
    // original 100 at 0.5 shows 40 with 50 struck through. Equal amounts hide the old price even
    // while a sale runs.
    const bool struck = original != price->amount();
    if (m_PreviousPricePart) m_PreviousPricePart->SetActive(struck);
    if (struck && m_PreviousPrice) {
        ShowPrice(m_PreviousPriceIcon.get(), m_PreviousPriceFactionImage.get(), *m_PreviousPrice, price->currencyType(),
                  ShownPrice(original, discount), kPreviousPriceGap);
        // Measured after ShowPrice has set the text, since the line must span icon, gap and digits
        // plus 10: an icon of 30 and a text of 60 give 30 + 3 + 60 + 10 = 103.
        const float iconWidth = m_PreviousPriceIcon ? m_PreviousPriceIcon->rectTransform().size().x : 0;
        if (m_StrikeThrough)
            m_StrikeThrough->SetSizeDelta({iconWidth + kPreviousPriceGap + m_PreviousPrice->preferredWidth() + 10,
                                           m_StrikeThrough->sizeDelta().y});
    }
    if (m_CrateSaleGui) {
        m_CrateSaleGui->gameObject().SetActive(static_cast<bool>(crateSale));
        if (crateSale) m_CrateSaleGui->Initialize(*crateSale, true);
    }
}

// Without an icon only the number is written, uncentred. The emblem is placed last because it
// copies the position the icon gets from the centring.
void CrateOpenButton::ShowPrice(Engine::Image* icon, Engine::Image* factionIcon, Engine::Text& text,
                                CurrencyType currency, int32_t amount, float gap) {
    const std::string shown = Tarnwick::Core::NumberFormatting::Format(amount);
    if (!icon) return text.SetText(shown);
    icon->SetSprite(CurrencyIcon(currency));
    Tarnwick::Core::GuiTools::CenterIconAndAmount(*icon, text, shown, gap, 0);
    if (!factionIcon) return;
    const bool token = currency == CurrencyType::PrimaryEventToken;
    const auto cycle =
        m_EventCycleManager && m_EventCycleManager->data() ? m_EventCycleManager->data()->primaryCycle() : nullptr;
    // Switched both ways, so a button filled again with another currency, or after the cycle has
    // ended, drops its old emblem.
    factionIcon->gameObject().SetActive(token && cycle);
    if (!token || !cycle) return;
    // The token's own icon stands under the faction's emblem.
    factionIcon->rectTransform().SetAnchoredPosition(icon->rectTransform().anchoredPosition());
    factionIcon->SetSprite(FactionGui::GetIconSpriteName(cycle->faction()));
    factionIcon->SetNativeSize();
}

}  // namespace Kelvo
