#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/kinds/OfferPreset.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class LocalizationModule;
}
namespace Kelvo {
class GameReward;
}  // namespace Kelvo

namespace Kelvo::Offers {

class OffersManager;

/// A running offer as the screens show it: a pack of rewards with its title, description, price and time left, in
/// the look its record names. The kinds built around a hero, a district or an event derive from it.
class Offer : public Engine::Object {
public:
    static constexpr const char* kType = "Offer";
    Offer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
          Engine::Ref<OffersManager> offersManager);
    virtual ~Offer() = default;

    const Engine::Ref<StoreOffer>& offer() const { return m_Offer; }
    virtual const std::string& offerName() const { return m_Offer->offerName(); }
    virtual const std::string& offerDescription() const { return m_Offer->offerDescription(); }
    /// The name as the screens show it; the kinds that fill their name with a district or a faction override it.
    virtual std::string Title(const Tarnwick::Core::LocalizationModule& localization) const;
    /// Running and not shown yet: the offers badge counts it.
    virtual bool hasNotification() const { return isActive() && !wasShowed(); }
    virtual Engine::Color backgroundStripeColor() const { return m_Preset->backgroundStripeColor; }
    virtual Engine::Color sunburstColor() const { return m_Preset->sunburstColor; }
    virtual bool showEventHeroInRecord() const { return false; }
    /// The faction the record shows; none for an offer of no faction.
    virtual Faction faction() const { return Faction::None; }
    virtual bool isMoreHeroesForRecord() const { return false; }
    virtual bool showFactionInMiddle() const { return false; }
    virtual bool isValueLook() const { return m_Offer->record().valuePercent > 0; }
    virtual int32_t valuePercent() const { return m_Offer->record().valuePercent; }
    virtual bool isActive() const { return m_Offer->isActive(); }
    virtual bool isInApP() const { return m_Offer->isInApP(); }
    virtual bool isProductInfoLoaded() const { return m_Offer->isProductInfoLoaded(); }
    virtual bool wasShowed() const { return m_Offer->wasShowed(); }
    /// The store's price text; "?" until the store has it.
    virtual std::string formattedPrice() const { return m_Offer->formattedPrice(); }
    virtual std::string previousFormattedPrice() const { return m_Offer->previousFormattedPrice(); }
    virtual float discount() const { return m_Offer->discount(); }
    bool hasDiscount() const { return discount() > 0; }
    virtual int32_t hardPrice() const { return m_Offer->hardPrice(); }
    virtual int32_t previousHardPrice() const { return m_Offer->previousHardPrice(); }
    /// The record carries the label of an offer sold only once.
    virtual bool isOneTimeOfferLabel() const { return false; }
    /// Claimed for nothing rather than bought.
    virtual bool isFree() const { return false; }
    virtual bool showDialogUponTriggering() const { return true; }
    virtual const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    virtual bool showNoAdsBanner() const { return m_Offer->showNoAdsSticker(); }
    virtual void SetShowed();
    /// Some reward is of that card.
    virtual bool HasCardReward(const std::string& cardId) const;
    /// Some reward is of the same type as `reward`, and of its param unless it has none.
    virtual bool HasReward(const GameReward& reward) const;
    /// Ends what the kind watches; the offers manager disposes its kinds when it rebuilds them.
    virtual void Dispose() {
        if (m_Disposables) m_Disposables->Clear();
    }
    virtual bool IsCorrectOffer(const std::string& storeOfferId) const { return m_Offer->id() == storeOfferId; }
    bool showVipInRewards() const { return m_Offer->record().showVipInRewards; }
    std::string smallImageId() const { return m_Offer->smallImageId(); }
    std::string bigImageId() const { return m_Offer->bigImageId(); }
    bool hasSmallImage() const { return m_Offer->hasSmallImage(); }
    bool hasBigImage() const { return m_Offer->hasBigImage(); }
    int32_t remainingSeconds() const;
    int64_t triggerableEndTimeStamp() const { return m_Offer->endTime(); }

    // The look of the record and of the dialog, from the preset.
    bool useGradientInRecord() const { return m_Preset->useGradient; }
    const std::string& backgroundSpriteName() const { return m_Preset->backgroundSpriteName; }
    const Engine::AssetReference& gradientMaterialForRecord() const { return m_Preset->backgroundGradient; }
    float backgroundAlpha() const { return m_Preset->backgroundAlpha; }
    bool backgroundArrows() const { return m_Preset->backgroundArrows; }
    Engine::Color backgroundColor() const { return m_Preset->backgroundColor; }
    Engine::Color sunburstDialogColor() const { return m_Preset->sunburstDialogColor; }
    Engine::Color particleDialogColor() const { return m_Preset->particleDialogColor; }
    const OfferPreset& preset() const { return *m_Preset; }

protected:
    /// The kind's subscriptions, ended by `Dispose`.
    Engine::DisposableBag& disposables();
    /// The rules of `HasCardReward` and `HasReward` over a list of rewards.
    static bool HasCard(const std::vector<Engine::Ref<GameReward>>& rewards, const std::string& cardId);
    static bool HasRewardLike(const std::vector<Engine::Ref<GameReward>>& rewards, const GameReward& reward);

private:
    Engine::Ref<StoreOffer> m_Offer;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Weak<OffersManager> m_OffersManager;
    Engine::Ref<OfferPreset> m_Preset;
    std::unique_ptr<Engine::DisposableBag> m_Disposables;
};

}  // namespace Kelvo::Offers
