/*
 * Turns a builder's product ids into store settings and its hours into seconds, for all kinds of
 * builders alike.
 */
#include "game/liveops/offers/builders/IOfferBuilder.h"

#include "engine/core/Rounding.h"

namespace Kelvo {

namespace {

// The same id serves for both the Apple and the Google store.
Tarnwick::Core::IAPModuleSettingsID Product(const std::string& id, bool purchasable, bool fetchOnInit) {
    Tarnwick::Core::IAPModuleSettingsID entry;
    entry.id = entry.appleStoreId = entry.googleStoreId = id;
    entry.isPurchasable = purchasable;
    entry.fetchOnInit = fetchOnInit;
    return entry;
}

}  // namespace

std::vector<Tarnwick::Core::IAPModuleSettingsID> IOfferBuilder::GetIapSettings() const {
    // Reference products are listed only for their price, hence not purchasable. canBeBought is
    // copied here, so it must be set before this call.
    std::vector<Tarnwick::Core::IAPModuleSettingsID> products{Product(storeId(), true, canBeBought),
                                                              Product(previousStoreId(), false, canBeBought)};
    if (storeId2().empty()) return products;
    products.push_back(Product(storeId2(), true, canBeBought));
    products.push_back(Product(previousStoreId2(), false, canBeBought));
    return products;
}

int32_t IOfferBuilder::HoursToSeconds(float hours) {
    const float seconds = hours * 3600.0f;
    // The fraction is dropped: 1.5 hours give 5400, and 0.0005 hours, 1.8 seconds, give 1.
    return static_cast<int32_t>(seconds);
}

}  // namespace Kelvo
