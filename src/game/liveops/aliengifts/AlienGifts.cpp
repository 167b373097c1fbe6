/*
 * Registers the gift types and resolves the prices of the in-app kind. SetStore hands over the
 * store and two product ids; the price and discount getters then look the products up again at
 * each call, so no price is kept here.
 */
#include "game/liveops/aliengifts/AlienGift.h"

#include "framework/core/formatting/NumberTools.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/store/KelvoIAPManager.h"

namespace Kelvo {

KELVO_REGISTER(AlienGift);
KELVO_REGISTER(AdvertisementAlienGift);
KELVO_REGISTER(FreeAlienGift);
KELVO_REGISTER(InAppAlienGift);
KELVO_REGISTER(GoldAlienGift);

namespace {

// Missing metadata and an empty price string both end in the question mark.
std::string PriceText(const Engine::Ref<Tarnwick::Core::ProductMetadata>& metadata) {
    return metadata && !metadata->localizedPriceString.empty() ? metadata->localizedPriceString : "?";
}

}  // namespace

void InAppAlienGift::SetStore(Engine::Ref<KelvoIAPManager> store, std::string sold, std::string previous) {
    m_Store = std::move(store);
    storeId = std::move(sold);
    previousStoreId = std::move(previous);
}

Engine::Ref<Tarnwick::Core::ProductMetadata> InAppAlienGift::metadata() const {
    return m_Store ? m_Store->GetProductInformation(storeId) : nullptr;
}

Engine::Ref<Tarnwick::Core::ProductMetadata> InAppAlienGift::previousMetadata() const {
    return m_Store ? m_Store->GetProductInformation(previousStoreId) : nullptr;
}

std::string InAppAlienGift::formattedPrice() const { return PriceText(metadata()); }

std::string InAppAlienGift::previousFormattedPrice() const { return PriceText(previousMetadata()); }

float InAppAlienGift::discount() const {
    const auto price = metadata();
    const auto previous = previousMetadata();
    // Without both products there is nothing to compare, and a previous price of zero or less
    // cannot serve as the divisor below.
    if (!price || !previous || previous->localizedPrice <= 0) return 0;
    // A price of 7.5 against a previous 10 gives 1 - 0.75 = 0.25, which is then rounded.
    return Tarnwick::Core::NumberTools::RoundPercentTo5(
        static_cast<float>(1.0 - price->localizedPrice / previous->localizedPrice));
}

}  // namespace Kelvo
