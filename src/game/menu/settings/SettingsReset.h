#pragma once
#include <functional>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ConfirmDialog;
class SettingsManager;

/// Asks whether every setting of the device goes back to its default; on yes they do, are saved, and `redraw`
/// runs so that the asking window shows them.
void AskToResetSettings(ConfirmDialog& dialog, const Tarnwick::Core::LocalizationModule& localization,
                        Engine::Ref<SettingsManager> settings, std::function<void()> redraw);

}  // namespace Kelvo
