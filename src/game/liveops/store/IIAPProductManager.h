#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/purchases/IAPModuleSettings.h"

namespace Tarnwick::Core {
class PurchaseSucceededEvent;
}

namespace Kelvo {

/// A feature that sells store products: it lists them for the store's catalogue after each player-data load, and
/// completes a delivered purchase of its own with the server before giving the store its verdict.
class IIAPProductManager {
public:
    virtual ~IIAPProductManager() = default;

    /// True once the list is complete for the current player data; the hub clears it when a reply arrives.
    virtual bool areProductIdsReady() const = 0;
    virtual void SetProductIdsReady(bool ready) = 0;
    virtual std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const = 0;
    /// The store delivered a product of this manager's; it must give the purchase exactly one verdict.
    virtual void OnPurchaseSucceeded(const std::string& baseId,
                                     Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) = 0;
    /// `reason` is the store's failure reason number, or `PurchaseFailedEvent::kDeferred`.
    virtual void OnPurchaseFailed(const std::string& productId, int32_t reason) = 0;
};

}  // namespace Kelvo
