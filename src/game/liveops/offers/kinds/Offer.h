#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/StoreOffer.h"

namespace Tarnwick::Core {
class LocalizationModule;
}
namespace Kelvo {
class GameReward;
}  // namespace Kelvo

namespace Kelvo::Offers {

class OffersManager;

/// A running offer as the screens show it: a pack of rewards with its title, description, price and time left.
/// The kinds built around a hero, a district or an event derive from it.
class Offer : public Engine::Object {
public:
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
    virtual bool showDialogUponTriggering() const { return true; }
    virtual const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    virtual void SetShowed();
    /// Ends what the kind watches; the offers manager disposes its kinds when it rebuilds them.
    virtual void Dispose() {}
    virtual bool IsCorrectOffer(const std::string& storeOfferId) const { return m_Offer->id() == storeOfferId; }
    bool showVipInRewards() const { return m_Offer->record().showVipInRewards; }
    int32_t remainingSeconds() const;
    int64_t triggerableEndTimeStamp() const { return m_Offer->endTime(); }

private:
    Engine::Ref<StoreOffer> m_Offer;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Weak<OffersManager> m_OffersManager;
};

}  // namespace Kelvo::Offers
