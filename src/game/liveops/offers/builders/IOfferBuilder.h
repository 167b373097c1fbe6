#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/server/purchases/IAPModuleSettings.h"
#include "game/liveops/offers/OfferTriggerInfo.h"

namespace Kelvo {
namespace Offers {
class StoreOffer;
}

/// What the offers must know of one offer before it exists, from a row of "OfferConfig" or a server offer, and how
/// to make it.
class IOfferBuilder : public Engine::Object {
public:
    virtual const std::string& id() const = 0;
    /// The tier set the offer belongs to.
    virtual const std::string& subGroup() const = 0;
    virtual const std::string& type() const = 0;
    virtual const std::string& storeId() const = 0;
    virtual const std::string& storeId2() const = 0;
    virtual const std::string& bigImage() const = 0;
    virtual const std::string& group() const = 0;
    virtual int32_t tier() const = 0;
    virtual int32_t durationSeconds() const = 0;
    virtual int32_t delaySeconds() const = 0;
    virtual int32_t stockLimit() const = 0;
    virtual bool canGenerateNow() const = 0;
    virtual int64_t purchasableTillTimeStamp() const = 0;
    virtual Engine::Ref<Offers::StoreOffer> GenerateOffer() const = 0;
    virtual std::vector<OfferTriggerInfo> GetTriggerInfos() const = 0;
    virtual std::string ToString() const = 0;

    /// Its products: the first variant, its reference, then the second variant and its reference when there is
    /// one. Fetched when the store starts only while the offer can be bought.
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetIapSettings() const;
    /// Hours of a table or a record as whole seconds, truncated as a 32-bit product.
    static int32_t HoursToSeconds(float hours);

    /// Set by the offers manager for an offer it finds running.
    bool canBeBought = false;

protected:
    virtual const std::string& previousStoreId() const = 0;
    virtual const std::string& previousStoreId2() const = 0;
};

}  // namespace Kelvo
