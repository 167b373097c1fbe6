/*
 * Declares a shortcut place without fields of its own: the card matters only in GetLocations, and
 * the place made there looks the same whichever catalyst was asked for.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class CardsData;

/// The catalyst lab, which fuses lower catalysts into a catalyst above tier 1.
class CatalystLabShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<CatalystLabShortcutLocation>& type) {
        type.Name("Kelvo::CatalystLabShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const CardsData& cards, const std::string& cardId);

    // No card or lock state comes in, so each instance sorts under the same number.
    CatalystLabShortcutLocation() { SetSortingNumber(CATALYST_LAB); }

    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-catalyst-lab-icon"; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;
};

}  // namespace Kelvo
