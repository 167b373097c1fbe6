/*
 * Shows a two-button question and, only on a yes, resets the settings data and then calls the
 * caller's redraw.
 */
#include "game/menu/settings/SettingsReset.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

void AskToResetSettings(ConfirmDialog& dialog, const Tarnwick::Core::LocalizationModule& localization,
                        Engine::Ref<SettingsManager> settings, std::function<void()> redraw) {
    dialog.ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        localization.Localize("ID_ResetToDefault"), localization.Localize("ID_ThisWillResetAllYourCustomSettings"),
        [settings = std::move(settings), redraw = std::move(redraw)](bool confirmed) {
            if (!confirmed) return;
            // The reset comes before the redraw so that the asking window reads the defaults.
            // Without a manager or its data the reset is skipped, yet the redraw still runs.
            if (settings && settings->data()) settings->data()->ResetToDefault();
            if (redraw) redraw();
        },
        localization.Localize("ID_Confirm"), localization.Localize("ID_Cancel"), false));
}

}  // namespace Kelvo
