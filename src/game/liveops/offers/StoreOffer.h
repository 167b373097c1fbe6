#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/OfferTriggerInfo.h"
#include "game/model/records/store/OfferDataRaw.h"

namespace Kelvo {
class AdvertisementManager;
class GameReward;
class GameRewardParsing;
class GameRewardVipPoints;
class KelvoIAPManager;
class PlayerOffersData;
class VipManager;
}  // namespace Kelvo

namespace Kelvo::Offers {

class OffersManager;

/// One offer that fired and runs: its record, its running window and what the player's offer states say of its
/// stock, with its one or two store products' prices and discounts and its rewards. It stays after its window ends,
/// only inactive, until the next offer load.
class StoreOffer : public Engine::Object {
public:
    using Clock = std::function<int64_t()>;
    /// What the prices, the rewards and the shown mark are read from; none of them leaves that part neutral.
    struct Services {
        Engine::Ref<KelvoIAPManager> store;
        Engine::Ref<VipManager> vip;
        Engine::Ref<AdvertisementManager> ads;
        Engine::Ref<GameRewardParsing> rewardParsing;
        Engine::Weak<OffersManager> manager;
    };
    StoreOffer(Engine::Ref<OfferDataRaw> record, Engine::Ref<PlayerOffersData> states, Clock clock);
    /// Takes the collaborators and turns both reward lists into game rewards.
    Engine::Ref<StoreOffer> Use(Services services);

    const OfferDataRaw& record() const { return *m_Record; }
    const std::string& id() const { return m_Record->offerId; }
    const std::string& type() const { return m_Record->type; }
    const std::string& group() const { return m_Record->group; }
    const std::string& offerName() const { return m_Record->localizationId; }
    const std::string& offerDescription() const { return m_Record->descriptionId; }
    const std::string& look() const { return m_Record->look; }
    bool showVipInRewards() const { return m_Record->showVipInRewards; }
    bool hasBigImage() const { return !m_Record->bigImageId.empty(); }
    bool hasSmallImage() const { return !m_Record->smallImageId.empty(); }
    /// The keys of the offer's pictures among the downloaded textures, empty without one.
    std::string bigImageId() const { return PictureKey(m_Record->bigImageId); }
    std::string smallImageId() const { return PictureKey(m_Record->smallImageId); }
    int32_t hardPrice() const { return m_Record->hardPrice; }
    int32_t previousHardPrice() const { return m_Record->previousGoldPrice; }
    /// Bought at the phone's store rather than with gold.
    bool isInApP() const { return m_Record->hardPrice == 0; }
    int32_t valuePercent() const { return m_Record->valuePercent; }
    bool hasValueLook() const { return m_Record->valuePercent > 0; }
    /// The product of a store variant: 0 the first, any other the second.
    const std::string& GetInApp(int store) const;
    const std::vector<Engine::Ref<DatabaseReward>>& rewards(int store = 0) const {
        return store == 1 ? m_Record->rewards2 : m_Record->rewards;
    }
    /// The game rewards of a product: index 1 the second, any other the first.
    const std::vector<Engine::Ref<GameReward>>& GetRewards(int index) const {
        return index == 1 ? m_GameRewards2 : m_GameRewards;
    }
    const Engine::Ref<GameRewardVipPoints>& vipReward() const { return m_VipReward; }
    const Engine::Ref<GameRewardVipPoints>& vipReward2() const { return m_VipReward2; }
    int32_t vipAmount() const;
    int32_t vipAmount2() const;

    /// The store's price text of a product, "?" while the store has none.
    std::string GetFormattedPrice(const std::string& storeId) const;
    /// The crossed-out price of a reference product; none for an offer of the value look.
    std::string GetPreviousFormattedPrice(const std::string& storeId) const;
    /// The part taken off the reference product's price: 0.25 for a quarter. Gold offers compare the gold prices
    /// exactly; store products compare their price texts' amounts, rounded to 5 %.
    float GetDiscount(const std::string& storeId, const std::string& previousStoreId) const;
    /// 1 less the quotient of two store prices, divided as their decimal amounts and rounded to 5 %; 0 without a
    /// reference price.
    static float DiscountOf(double price, double previousPrice);
    bool isProductInfoLoaded() const;
    std::string formattedPrice() const { return GetFormattedPrice(m_Record->storeId); }
    std::string formattedPrice2() const { return GetFormattedPrice(m_Record->storeId2); }
    std::string previousFormattedPrice() const { return GetPreviousFormattedPrice(m_Record->previousStoreId); }
    std::string previousFormattedPrice2() const { return GetPreviousFormattedPrice(m_Record->previousStoreId2); }
    float discount() const { return GetDiscount(m_Record->storeId, m_Record->previousStoreId); }
    float discount2() const { return GetDiscount(m_Record->storeId2, m_Record->previousStoreId2); }
    /// Whether buying the product would raise the player to the VIP level without interstitial ads.
    bool showNoAdsSticker() const { return ShowsNoAdsSticker(vipAmount()); }
    bool showNoAdsSticker2() const { return ShowsNoAdsSticker(vipAmount2()); }

    int64_t startTime() const { return m_Start; }
    int64_t endTime() const { return m_End; }
    /// The running window; a server offer's own window until its triggers give it another.
    void SetTimes(int64_t start, int64_t end);
    /// Seconds to the window's end; below 0 once it has ended.
    int64_t remainingSeconds() const;
    /// Unlimited stock, or fewer purchases since the last trigger than the stock.
    bool canBuyOffer() const;
    /// Inside its window with stock left since its last trigger.
    bool isActive() const;
    int32_t stockLeft() const;
    int32_t boughtCount() const;
    int64_t triggeredTimestamp() const;
    bool wasShowed() const;
    void SetShowed();

    const std::vector<OfferTriggerInfo>& triggers() const { return m_Triggers; }
    Engine::Ref<StoreOffer> WithTriggers(std::vector<OfferTriggerInfo> triggers);

private:
    static std::string PictureKey(const std::string& imageId) {
        return imageId.empty() ? std::string() : "Textures/Remote/kelvo-offer-" + imageId + ".png";
    }
    bool ShowsNoAdsSticker(int32_t vipPoints) const;

    Engine::Ref<OfferDataRaw> m_Record;
    Engine::Ref<PlayerOffersData> m_States;
    Clock m_Clock;
    Services m_Services;
    int64_t m_Start = 0;
    int64_t m_End = 0;
    std::vector<OfferTriggerInfo> m_Triggers;
    std::vector<Engine::Ref<GameReward>> m_GameRewards, m_GameRewards2;
    Engine::Ref<GameRewardVipPoints> m_VipReward, m_VipReward2;
};

}  // namespace Kelvo::Offers
