#pragma once

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ConfirmDialog;

/// Tells the player that what they reached is still on its way, so that a tap on it never does nothing. Without a
/// dialog it only logs.
void ShowNotAvailableYet(ConfirmDialog* dialog, const Tarnwick::Core::LocalizationModule* localization);

}  // namespace Kelvo
