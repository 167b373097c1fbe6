/*
 * Offers the catalyst lab as a source for a card when that card is a catalyst above tier 1, and
 * gives the place its colour and title.
 */
#include "game/menu/shortcuts/locations/CatalystLabShortcutLocation.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/CardsData.h"

namespace Kelvo {

std::vector<Engine::Ref<ShortcutLocation>> CatalystLabShortcutLocation::GetLocations(const CardsData& cards,
                                                                                     const std::string& cardId) {
    const auto catalyst = cards.GetCard(cardId).As<CatalystCard>();
    // The null test drops cards that are not catalysts before the tier is read. Tier 1 gives no
    // place; tier 2 is the lowest that does.
    if (!catalyst || catalyst->tier() <= 1) return {};
    return {Engine::New<CatalystLabShortcutLocation>()};
}

Engine::Color CatalystLabShortcutLocation::glowColor() const { return KelvoColors::azureCatalystLab(); }

std::optional<std::string> CatalystLabShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize("ID_CatalystLab");
}

}  // namespace Kelvo
