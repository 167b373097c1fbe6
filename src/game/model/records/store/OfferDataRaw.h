/*
 * Describes an offer in full: its texts and images, time window, prices, store ids, rewards and
 * the triggers attached to it. The offer refers to its triggers and rewards as lists of separate
 * objects. The types carry data only, so checking times, limits and triggers falls to the code
 * that uses them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo::Offers {

/// One trigger of a server offer: its trigger id and two parameters, all texts.
class OfferTriggerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OfferTriggerDataRaw>& type) {
        type.Name("Kelvo::Offers::OfferTriggerDataRaw")
            .Field("type", &OfferTriggerDataRaw::type)
            .Field("x", &OfferTriggerDataRaw::x)
            .Field("y", &OfferTriggerDataRaw::y);
    }
    // The trigger type and both parameters stay text even when they hold numbers, so the user of a
    // trigger has to parse them and deal with text that does not parse.
    std::string type;
    std::string x;
    std::string y;
};

/// One offer as it runs: a server offer of the player-data reply, or the record a configured offer generates.
/// Time stamps are server seconds; `duration` and `delay` are hours.
class OfferDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OfferDataRaw>& type) {
        using R = OfferDataRaw;
        // Unlike most records beside it, this one does not call IgnoreCase, so keep the exact
        // spelling of its keys. Each key equals its member name, yet the two are not linked: after
        // renaming a member, keep the old string.
        type.Name("Kelvo::Offers::OfferDataRaw")
            .Field("offerId", &R::offerId)
            .Field("type", &R::type)
            .Field("localizationId", &R::localizationId)
            .Field("descriptionId", &R::descriptionId)
            .Field("bigImageId", &R::bigImageId)
            .Field("smallImageId", &R::smallImageId)
            .Field("triggerableStartTime", &R::triggerableStartTime)
            .Field("triggerableEndTime", &R::triggerableEndTime)
            .Field("duration", &R::duration)
            .Field("delay", &R::delay)
            .Field("hardPrice", &R::hardPrice)
            .Field("purchasableTillTimestamp", &R::purchasableTillTimestamp)
            .Field("storeId", &R::storeId)
            .Field("storeId2", &R::storeId2)
            .Field("previousGoldPrice", &R::previousGoldPrice)
            .Field("previousStoreId", &R::previousStoreId)
            .Field("previousStoreId2", &R::previousStoreId2)
            .Field("look", &R::look)
            .Field("showVipInRewards", &R::showVipInRewards)
            .Field("stockLimit", &R::stockLimit)
            .Field("minPlayerLevel", &R::minPlayerLevel)
            .Field("rewards", &R::rewards)
            .Field("rewards2", &R::rewards2)
            .Field("triggers", &R::triggers)
            .Field("baseId", &R::baseId)
            .Field("group", &R::group)
            .Field("tier", &R::tier)
            .Field("valuePercent", &R::valuePercent);
    }

    std::string offerId;
    std::string type;
    std::string localizationId;
    std::string descriptionId;
    std::string bigImageId;
    std::string smallImageId;
    // The start and end bound when the offer can be triggered; purchasableTillTimestamp is a
    // separate limit on buying it.
    int64_t triggerableStartTime = 0;
    int64_t triggerableEndTime = 0;
    // Hours may be fractional and must be converted before being combined with the time stamps:
    // 1.5 hours is 5400 seconds. Convert to a 64-bit integer first, because a float near
    // 1,700,000,000 can only represent steps of 128 seconds.
    float duration = 0;
    float delay = 0;
    int32_t hardPrice = 0;
    int64_t purchasableTillTimestamp = 0;
    std::string storeId;
    std::string storeId2;
    int32_t previousGoldPrice = 0;
    std::string previousStoreId;
    std::string previousStoreId2;
    std::string look;
    bool showVipInRewards = false;
    int32_t stockLimit = 0;
    int32_t minPlayerLevel = 0;
    // The offer has two reward lists, as it has two store ids; code that handles the contents of
    // an offer must consider both, and either may be empty.
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    std::vector<Engine::Ref<DatabaseReward>> rewards2;
    std::vector<Engine::Ref<OfferTriggerDataRaw>> triggers;
    // The group is the kind of key under which the player's offers record stores a reached tier,
    // while baseId and offerId are separate texts.
    std::string baseId;
    std::string group;
    int32_t tier = 0;
    int32_t valuePercent = 0;
};

}  // namespace Kelvo::Offers
