/*
 * Counts the offers that have a notification while the offers tab is open. It listens to two
 * events of the offers manager, one for an offer being shown and one for an offer being triggered,
 * and lets go of both in Dispose.
 */
#include "game/menu/badges/OffersGuiNotification.h"

#include <algorithm>

#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/hub/managers/LockedGuiManager.h"

namespace Kelvo {

OffersGuiNotification::OffersGuiNotification(Engine::Ref<Offers::OffersManager> offers, ShopBadgeGates gates,
                                             Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Offers(std::move(offers)), m_Gates(std::move(gates)) {}

int OffersGuiNotification::GetNotifications() const {
    // Only the tab's lock is asked here, not the tutorials: this badge can be on while they still
    // run.
    if (!m_Offers || !m_Gates.TabOpen(&LockedGuiManager::areOffersLocked)) return 0;
    const auto offers = m_Offers->GetOffers();
    // Empty references in the list are passed over, not counted.
    return static_cast<int>(std::ranges::count_if(
        offers, [](const Engine::Ref<Offers::Offer>& offer) { return offer && offer->hasNotification(); }));
}

void OffersGuiNotification::ConnectEvents() {
    if (!m_Offers) return;
    Follow(m_Offers->AnOfferWasShown);
    // This event hands an offer to its handlers, so it goes through OnOfferTriggered, which drops
    // the argument and calls Changed().
    m_Offers->OfferTriggered.Add(this, &OffersGuiNotification::OnOfferTriggered);
}

void OffersGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Offers) return;
    Unfollow(m_Offers->AnOfferWasShown);
    m_Offers->OfferTriggered.Remove(this, &OffersGuiNotification::OnOfferTriggered);
}

}  // namespace Kelvo
