/*
 * Declares the shortcut for one offer, which always carries a countdown and stays at the base
 * class's defaults for click, lock and alpha. It holds a ref to the offer and no copy of its time
 * or title, so both are asked for when the button needs them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

namespace Offers {
class Offer;
class OffersManager;
}  // namespace Offers

/// A running offer whose pack holds the card; it ends with the offer.
class OfferShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<OfferShortcutLocation>& type) {
        type.Name("Kelvo::OfferShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const Offers::OffersManager& offers,
                                                                   const std::string& cardId);

    explicit OfferShortcutLocation(Engine::Ref<Offers::Offer> offer);

    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-offers-icon"; }
    // True without a condition, so remainingSeconds has to be meaningful for every offer given to
    // the constructor.
    bool hasExpireTime() const override { return true; }
    int32_t remainingSeconds() const override;
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    // Must not be null, since the time and title read through it unchecked.
    Engine::Ref<Offers::Offer> m_Offer;
};

}  // namespace Kelvo
