/*
 * Makes a shortcut for each offer whose rewards include the card, in the order the manager lists
 * them. The countdown and title are passed through from the offer itself, so they are as current
 * as the offer's own values.
 */
#include "game/menu/shortcuts/locations/OfferShortcutLocation.h"

#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(OfferShortcutLocation);

std::vector<Engine::Ref<ShortcutLocation>> OfferShortcutLocation::GetLocations(const Offers::OffersManager& offers,
                                                                               const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    for (const auto& offer : offers.GetOffers())
        if (offer && HoldsCard(offer->rewards(), cardId))
            locations.push_back(Engine::New<OfferShortcutLocation>(offer));
    return locations;
}

OfferShortcutLocation::OfferShortcutLocation(Engine::Ref<Offers::Offer> offer) : m_Offer(std::move(offer)) {
    // Every offer gets the same number, 4, so sorting numbers alone do not tell two offers apart.
    SetSortingNumber(OFFER_OFFSET);
}

Engine::Color OfferShortcutLocation::glowColor() const { return KelvoColors::azureGlow().WithAlpha(0.5f); }

// Relies on m_Offer being set; GetLocations skips null offers before it builds a location.
int32_t OfferShortcutLocation::remainingSeconds() const { return m_Offer->remainingSeconds(); }

std::optional<std::string> OfferShortcutLocation::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return m_Offer->Title(localization);
}

}  // namespace Kelvo
