#include "game/menu/shortcuts/locations/ShortcutLocation.h"

#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(ShortcutLocation);

Engine::Color ShortcutLocation::glowColor() const { return KelvoColors::azure().WithAlpha(0.5f); }

Engine::Color ShortcutLocation::iconColor() const { return KelvoColors::white(); }

std::optional<std::string> ShortcutLocation::Title(const Tarnwick::Core::LocalizationModule&) const {
    return std::nullopt;
}

}  // namespace Kelvo
