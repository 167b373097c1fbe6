/*
 * Turns one shop row into prices bound to the wallet and picks between them at each request.
 * UsesPrimary makes the choice for the price, the original price and the hint discount alike, so a
 * caller has to pass the same saleDiscount to each of them to get figures of one currency.
 */
#include "game/liveops/crates/CrateCurrency.h"

#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {

namespace {

/// A JSON list of the table; an empty or unreadable cell gives an empty list.
template <class T>
std::vector<T> ListOf(const std::string& text) {
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<T>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

// A list shorter than expected yields zero for the missing places instead of a read past its end.
template <class T>
T At(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T{};
}

}  // namespace

CrateCurrency::CrateCurrency(const CrateShopConfigRow& row, Engine::Ref<WalletData> wallet)
    : m_Wallet(std::move(wallet)), m_Hint(row.GuaranteedGuiHint()) {
    const CurrencyType primary = ConfigParsing::ConvertCurrency(row.PriceType());
    m_PricePrimary = {Engine::New<Currency>(primary, row.Price(), m_Wallet),
                      Engine::New<Currency>(primary, row.AgainPrice(), m_Wallet)};
    // An empty cell and the word none both mean that the row has no second currency.
    // m_PriceSecondary then stays unset and the first currency is used whatever the wallet holds.
    if (row.PriceTypeSecondary() != "none" && !row.PriceTypeSecondary().empty()) {
        const CurrencyType secondary = ConfigParsing::ConvertCurrency(row.PriceTypeSecondary());
        m_PriceSecondary = Prices{Engine::New<Currency>(secondary, row.PriceSecondary(), m_Wallet),
                                  Engine::New<Currency>(secondary, row.AgainPriceSecondary(), m_Wallet)};
    }
    const auto original = ListOf<int32_t>(row.OriginalGuiPrices());
    m_OriginalPricePrimary = At(original, 0);
    m_OriginalPriceSecondary = At(original, 1);
    // The list holds both first-buy discounts before both buy-again ones. From [0.1, 0.2, 0.3] the
    // primary buy-again discount is 0.3 and the secondary one, having no entry, is 0.
    const auto discounts = ListOf<float>(row.DiscountGui());
    m_DiscountPrimary = At(discounts, 0);
    m_DiscountSecondary = At(discounts, 1);
    m_DiscountPrimaryAgain = At(discounts, 2);
    m_DiscountSecondaryAgain = At(discounts, 3);
}

bool CrateCurrency::UsesPrimary(float saleDiscount) const {
    // A false result implies that a second currency exists, which is what lets GetPrice
    // dereference m_PriceSecondary without a check. The first-buy price decides even when the
    // caller wants the buy-again price.
    return !m_PriceSecondary || m_PricePrimary.first->HasEnoughCurrency(saleDiscount);
}

Engine::Ref<Currency> CrateCurrency::GetPrice(bool isBuyAgain, float saleDiscount) const {
    const Prices& prices = UsesPrimary(saleDiscount) ? m_PricePrimary : *m_PriceSecondary;
    return isBuyAgain ? prices.second : prices.first;
}

float CrateCurrency::GetGuiHintDiscount(bool isBuyAgain, float saleDiscount) const {
    if (m_Hint.type != CrateGuaranteed::Type::None) return 0;
    if (UsesPrimary(saleDiscount)) return isBuyAgain ? m_DiscountPrimaryAgain : m_DiscountPrimary;
    return isBuyAgain ? m_DiscountSecondaryAgain : m_DiscountSecondary;
}

int32_t CrateCurrency::GetOriginalPrice(float saleDiscount) const {
    return UsesPrimary(saleDiscount) ? m_OriginalPricePrimary : m_OriginalPriceSecondary;
}

}  // namespace Kelvo
