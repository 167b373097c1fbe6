/*
 * Turns the first-purchase bonus from advertised to claimable. The constructor checks the purchase
 * count and, if nothing has been bought, listens for successful purchases. Each one waits for its
 * confirmation, and the first to find a count above zero sets the flag and publishes the event.
 */
#include "game/liveops/offers/kinds/FirstInAppPackOffer.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo::Offers {

namespace {
// These are strings of static lifetime because `offerName` and `offerDescription` return
// references to them.
const std::string kBonusName = "ID_FirstPurchaseBonus";
const std::string kBonusDescription = "ID_FirstPurchaseBonusDescription";
const std::string kBonusClaimableDescription = "ID_FirstPurchaseBonusDescriptionClaimable";
}  // namespace

FirstInAppPackOffer::FirstInAppPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                                         Engine::Ref<OffersManager> offersManager, const Sources& sources)
    : Offer(std::move(offer), std::move(rewards), std::move(offersManager)),
      m_PurchaseCount(sources.purchaseCount),
      m_Events(sources.events) {
    // A player who has already bought something starts out claimable: nothing is subscribed and no
    // claimable event is published.
    m_IsClaimable = HasPurchased();
    for (const auto& reward : this->rewards())
        if (const auto card = reward.As<GameRewardCard>(); card && card->isHeroCard())
            if (auto hero = card->hero()) {
                m_Hero = std::move(hero);
                break;
            }
    if (!m_IsClaimable && m_Events)
        m_Disposables.Add(m_Events->Subscribe<Tarnwick::Core::PurchaseSucceededEvent>(
            this, &FirstInAppPackOffer::OnPurchaseSucceeded));
}

// The subscription was given `this`, so it is ended before the object goes.
FirstInAppPackOffer::~FirstInAppPackOffer() { m_Disposables.Dispose(); }

const std::string& FirstInAppPackOffer::offerName() const { return kBonusName; }

const std::string& FirstInAppPackOffer::offerDescription() const {
    return m_IsClaimable ? kBonusClaimableDescription : kBonusDescription;
}

void FirstInAppPackOffer::OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>& purchase) {
    BecomeClaimableAfter(purchase).Forget();
}

// The event is taken by value so that the coroutine holds its own reference while suspended.
Engine::Task<> FirstInAppPackOffer::BecomeClaimableAfter(Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    // The store's word is not enough: the game's verdict on the purchase decides.
    const bool confirmed = co_await purchase->waitForConfirmation.task();
    if (!confirmed || !HasPurchased()) co_return;
    // Several purchases may be waiting at once; the exchange lets only the first publish, so two
    // confirmed purchases still give one event.
    const bool was = std::exchange(m_IsClaimable, true);
    if (!was && m_Events)
        m_Events->Publish(Engine::New<FirstPurchaseBonusOfferClaimable>(Engine::Ref<FirstInAppPackOffer>(this)));
}

}  // namespace Kelvo::Offers
