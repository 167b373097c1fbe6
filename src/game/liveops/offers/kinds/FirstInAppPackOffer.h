#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "game/liveops/offers/kinds/Offer.h"

namespace Tarnwick::Core {
class EventAggregator;
class PurchaseSucceededEvent;
}  // namespace Tarnwick::Core
namespace Kelvo {
class Hero;
}  // namespace Kelvo

namespace Kelvo::Offers {

/// The first-purchase bonus: a free pack, advertised as a one-time offer until the player has bought something at
/// the phone's store, then claimable for nothing. Its hero is the one of its first hero card.
class FirstInAppPackOffer : public Offer {
public:
    static constexpr const char* kType = "FirstInAppPack";
    struct Sources {
        /// The player's purchases at the phone's store, as the analytics count them.
        std::function<int32_t()> purchaseCount;
        Engine::Ref<Tarnwick::Core::EventAggregator> events;
    };
    FirstInAppPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                        Engine::Ref<OffersManager> offersManager, const Sources& sources);
    ~FirstInAppPackOffer() override;

    void Dispose() override { m_Disposables.Clear(); }
    const std::string& offerName() const override;
    const std::string& offerDescription() const override;
    bool hasNotification() const override { return isActive() && (!wasShowed() || m_IsClaimable); }
    bool isClaimable() const { return m_IsClaimable; }
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

private:
    void OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>& purchase);
    Engine::Task<> BecomeClaimableAfter(Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);

    bool HasPurchased() const { return m_PurchaseCount && m_PurchaseCount() > 0; }

    std::function<int32_t()> m_PurchaseCount;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_Events;
    Engine::DisposableBag m_Disposables;
    Engine::Ref<Hero> m_Hero;
    bool m_IsClaimable = false;
};

}  // namespace Kelvo::Offers
