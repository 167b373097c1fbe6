#include "game/menu/shop/crates/CrateOpenButton.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/sales/Sale.h"

namespace Kelvo {

KELVO_REGISTER(CrateOpenButton);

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

int32_t CrateOpenButton::ShownPrice(int32_t amount, float modifier) {
    return static_cast<int32_t>(std::ceil(static_cast<float>(amount) * modifier));
}

void CrateOpenButton::Initialize(const CrateData& crate, int32_t row, bool isBuyAgain,
                                 const Engine::Ref<Sales::Sale>& crateSale) {
    const float discount = crateSale ? crateSale->modifier() : 1.0f;
    const CrateCurrency& prices = *crate.GetCrateCurrency(row);
    const auto price = prices.GetPrice(isBuyAgain, discount);
    const int32_t original = prices.GetOriginalPrice(discount);
    const int32_t count = crate.GetCrateCount(row);
    if (m_Title)
        m_Title->SetText(m_Localization ? m_Localization->LocalizeFormat("ID_OpenX", {count})
                                        : "OPEN " + std::to_string(count));
    if (m_CurrencyIcon) m_CurrencyIcon->SetSprite(CurrencyIcon(price->currencyType()));
    if (m_Prize) m_Prize->SetText(Tarnwick::Core::NumberFormatting::Format(ShownPrice(price->amount(), discount)));
    const bool struck = original != price->amount();
    if (m_PreviousPricePart) m_PreviousPricePart->SetActive(struck);
    if (struck && m_PreviousPrice)
        m_PreviousPrice->SetText(Tarnwick::Core::NumberFormatting::Format(ShownPrice(original, discount)));
}

}  // namespace Kelvo
