/*
 * Gives the plain places their fixed look and the shared fallback for untranslated titles. A look
 * without a glow function falls back to the base colour.
 */
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

#include <utility>

#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

PlainCurrencyShortcutLocation::PlainCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Look look)
    : m_Localization(std::move(localization)), m_Look(std::move(look)) {
    // Reads the member, as the parameter has already been moved into it.
    SetSortingNumber(m_Look.sortingNumber);
}

Engine::Color PlainCurrencyShortcutLocation::glowColor() const {
    return m_Look.glowColor ? m_Look.glowColor() : CurrencyShortcutLocation::glowColor();
}

std::string CurrencyShortcutLocation::Translated(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization,
                                                 const std::string& id) {
    return localization ? localization->Localize(id) : id;
}

}  // namespace Kelvo
