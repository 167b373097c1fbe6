#include "game/menu/badges/OffersGuiNotification.h"

#include <algorithm>

#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"

namespace Kelvo {

OffersGuiNotification::OffersGuiNotification(Engine::Ref<Offers::OffersManager> offers,
                                             Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Offers(std::move(offers)) {}

int OffersGuiNotification::GetNotifications() const {
    // TODO(shop): none while the offers tab is locked, once the lock rules reach the core scene.
    if (!m_Offers) return 0;
    const auto offers = m_Offers->GetOffers();
    return static_cast<int>(std::ranges::count_if(
        offers, [](const Engine::Ref<Offers::Offer>& offer) { return offer && offer->hasNotification(); }));
}

void OffersGuiNotification::ConnectEvents() {
    if (!m_Offers) return;
    // A fired offer is listed anew, which tells of it.
    Follow(m_Offers->OffersGenerated);
    Follow(m_Offers->AnOfferWasShown);
}

void OffersGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Offers) return;
    Unfollow(m_Offers->OffersGenerated);
    Unfollow(m_Offers->AnOfferWasShown);
}

}  // namespace Kelvo
