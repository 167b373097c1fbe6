#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/crates/CrateGuaranteed.h"
#include "game/model/wallet/Currency.h"

namespace Kelvo {

class CrateShopConfigRow;
class WalletData;

/// The prices of one way to buy a crate: a first-buy and a buy-again price in the row's own currency and, when the
/// row has one, in a second currency that takes over when the player cannot afford the first. The prices are
/// undiscounted; the buyer applies a running sale.
class CrateCurrency : public Engine::Object {
public:
    CrateCurrency(const CrateShopConfigRow& row, Engine::Ref<WalletData> wallet);

    Engine::Ref<Currency> GetPrice(bool isBuyAgain, float saleDiscount) const;
    /// The discount the button shows; none while the crate hints at a guaranteed content.
    float GetGuiHintDiscount(bool isBuyAgain, float saleDiscount) const;
    /// The undiscounted price shown struck through.
    int32_t GetOriginalPrice(float saleDiscount) const;
    const CrateGuaranteed& GetGuaranteedHint() const { return m_Hint; }
    void ChangeGuaranteed(const CrateGuaranteed& hint) { m_Hint = hint; }
    const Engine::Ref<Currency>& primaryPriceForDescription() const { return m_PricePrimary.first; }
    Engine::Ref<Currency> secondaryPriceForDescription() const {
        return m_PriceSecondary ? m_PriceSecondary->first : nullptr;
    }

private:
    using Prices = std::pair<Engine::Ref<Currency>, Engine::Ref<Currency>>;
    /// The first currency while the player affords its first-buy price under the sale, or while there is no second.
    bool UsesPrimary(float saleDiscount) const;

    Engine::Ref<WalletData> m_Wallet;
    Prices m_PricePrimary;
    std::optional<Prices> m_PriceSecondary;
    int32_t m_OriginalPricePrimary = 0;
    int32_t m_OriginalPriceSecondary = 0;
    float m_DiscountPrimary = 0;
    float m_DiscountPrimaryAgain = 0;
    float m_DiscountSecondary = 0;
    float m_DiscountSecondaryAgain = 0;
    CrateGuaranteed m_Hint;
};

}  // namespace Kelvo
