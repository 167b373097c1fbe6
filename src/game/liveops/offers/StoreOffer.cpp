/*
 * Answers what one running offer costs, holds and still allows, by joining its record with the
 * player's offer states, a clock and the services handed over in Use. Window, stock and purchase
 * counts are worked out anew on each call, so an offer turns inactive without being told. Rewards,
 * in contrast, are converted once in Use, and the VIP amounts read that result. Until Use has run,
 * prices read "?", store discounts are 0 and the VIP amounts are 0.
 */
#include "game/liveops/offers/StoreOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/vip/VipManager.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo::Offers {

namespace {

// Takes the first match in list order; later VIP rewards in the same list do not add to the
// amount. An empty reference means there is none.
Engine::Ref<GameRewardVipPoints> FirstVipReward(const std::vector<Engine::Ref<GameReward>>& rewards) {
    for (const auto& reward : rewards)
        if (auto vip = reward.As<GameRewardVipPoints>()) return vip;
    return {};
}

/// A price in whole ten-thousandths, so that two prices divide as their decimal texts do.
int64_t MinorUnits(double price) { return std::llround(price * 10000.0); }

}  // namespace

StoreOffer::StoreOffer(Engine::Ref<OfferDataRaw> record, Engine::Ref<PlayerOffersData> states, Clock clock)
    : m_Record(std::move(record)), m_States(std::move(states)), m_Clock(std::move(clock)) {
    // The window is copied out of the record, so SetTimes can move it while the record, which a
    // builder may share, stays as it was.
    m_Start = m_Record->triggerableStartTime;
    m_End = m_Record->triggerableEndTime;
}

// Returns a reference to this same object, so the call can be chained onto the creation of the
// offer.
Engine::Ref<StoreOffer> StoreOffer::Use(Services services) {
    m_Services = std::move(services);
    if (const auto& parsing = m_Services.rewardParsing) {
        m_GameRewards = parsing->ConvertToGameRewards(&m_Record->rewards, {}, false);
        m_GameRewards2 = parsing->ConvertToGameRewards(&m_Record->rewards2, {}, false);
    }
    // Must follow the conversion above, since it searches the converted lists.
    m_VipReward = FirstVipReward(m_GameRewards);
    m_VipReward2 = FirstVipReward(m_GameRewards2);
    return Engine::Ref<StoreOffer>(this);
}

void StoreOffer::SetTimes(int64_t start, int64_t end) {
    m_Start = start;
    m_End = end;
}

int64_t StoreOffer::remainingSeconds() const { return m_End - m_Clock(); }

int32_t StoreOffer::stockLeft() const {
    // A limit below 1 means unlimited stock, not sold out.
    if (m_Record->stockLimit < 1) return INT32_MAX;
    // Counts only purchases since the last trigger, so a new trigger refills the stock. With a
    // limit of 3, two purchases leave 1, and four leave 0 rather than -1.
    return std::max(0, m_Record->stockLimit - m_States->GetOfferPurchaseCountAfterTrigger(id()));
}

bool StoreOffer::canBuyOffer() const { return stockLeft() > 0; }

bool StoreOffer::isActive() const {
    const int64_t now = m_Clock();
    // The end is exclusive: in the second where remainingSeconds reaches 0 the offer is already
    // inactive.
    return now >= m_Start && now < m_End && canBuyOffer();
}

int32_t StoreOffer::boughtCount() const { return m_States->GetOfferPurchaseCount(id()); }

int64_t StoreOffer::triggeredTimestamp() const { return m_States->GetOfferLastTriggerTimestamp(id()); }

bool StoreOffer::wasShowed() const { return m_States->WasShowed(id()); }

void StoreOffer::SetShowed() {
    // The manager is held weakly, so the offer does not keep it alive; once it is gone the call
    // does nothing.
    if (auto manager = m_Services.manager.Lock()) manager->SetShowed(id());
}

int32_t StoreOffer::vipAmount() const { return m_VipReward ? m_VipReward->amount() : 0; }

int32_t StoreOffer::vipAmount2() const { return m_VipReward2 ? m_VipReward2->amount() : 0; }

Engine::Ref<StoreOffer> StoreOffer::WithTriggers(std::vector<OfferTriggerInfo> triggers) {
    // The triggers of the offer's first generation stay.
    if (m_Triggers.empty()) m_Triggers = std::move(triggers);
    return Engine::Ref<StoreOffer>(this);
}

const std::string& StoreOffer::GetInApp(int store) const {
    if (store == 0) return m_Record->storeId;
    if (store >= 2)
        Engine::Log::Error(
            "#StoreOffer# Please expand GetInApp for more than 2 store variants! (Trying to use variant {})", store);
    return m_Record->storeId2;
}

std::string StoreOffer::GetFormattedPrice(const std::string& storeId) const {
    // The store logs an error for a price asked before it is ready.
    const auto& store = m_Services.store;
    const auto product = store && store->isInitialized() ? store->GetProductInformation(storeId) : nullptr;
    return product ? product->localizedPriceString : "?";
}

std::string StoreOffer::GetPreviousFormattedPrice(const std::string& storeId) const {
    // An offer of the value look shows what it is worth instead of a crossed-out price.
    return m_Record->valuePercent < 1 ? GetFormattedPrice(storeId) : std::string();
}

bool StoreOffer::isProductInfoLoaded() const {
    const auto& store = m_Services.store;
    // Only the first product is asked for; the second variant has no say here.
    return store && store->isInitialized() && store->GetProductInformation(m_Record->storeId);
}

float StoreOffer::GetDiscount(const std::string& storeId, const std::string& previousStoreId) const {
    // A gold offer ignores both product ids. A price of 300 against 400 before gives 0.25, and a
    // price above the earlier one gives a negative discount.
    if (m_Record->hardPrice != 0) {
        // Without a reference price there is no discount.
        if (m_Record->previousGoldPrice == 0) return -std::numeric_limits<float>::infinity();
        return 1.0f - static_cast<float>(m_Record->hardPrice) / static_cast<float>(m_Record->previousGoldPrice);
    }
    const auto& store = m_Services.store;
    if (!store || !store->isInitialized()) return 0;
    const auto product = store->GetProductInformation(storeId);
    const auto previous = store->GetProductInformation(previousStoreId);
    if (!product || !previous) return 0;
    return DiscountOf(product->localizedPrice, previous->localizedPrice);
}

float StoreOffer::DiscountOf(double price, double previousPrice) {
    // For 4.99 against 9.99 this divides 49900 by 99900, about 0.4995, and the remaining 0.5005 is
    // rounded to 0.5.
    const int64_t now = MinorUnits(price), before = MinorUnits(previousPrice);
    // Tested after the conversion, so a reference price that rounds to zero units also avoids the
    // division.
    if (before == 0) return 0;
    const auto quotient = static_cast<float>(static_cast<double>(now) / static_cast<double>(before));
    return Tarnwick::Core::NumberTools::RoundPercentTo5(1.0f - quotient);
}

bool StoreOffer::ShowsNoAdsSticker(int32_t vipPoints) const {
    const auto& vip = m_Services.vip;
    if (!m_Services.ads || !vip || !vip->data() || !m_Services.ads->interstitialsEnabled()) return false;
    const auto& data = *vip->data();
    // A player whose interstitials are already off gains nothing from the purchase, so no sticker
    // is shown.
    if (data.interstitialsOff()) return false;
    return data.LevelAfterAddingPoints(vipPoints) >= data.interstitialsOffVipLevel();
}

}  // namespace Kelvo::Offers
