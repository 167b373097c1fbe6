/*
 * Turns fixed localization keys into a one-button dialog and shows it through the dialog passed
 * in; the answer callback is empty because a single button leaves nothing to decide.
 */
#include "game/menu/dialogs/NotAvailableNotice.h"

#include <string>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"

namespace Kelvo {

void ShowNotAvailableYet(ConfirmDialog* dialog, const Tarnwick::Core::LocalizationModule* localization) {
    if (!dialog || !localization) return;
    dialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        localization->Localize("ID_NotAvailableYet"), localization->Localize("ID_NotAvailableYetText"), [](bool) {},
        localization->Localize("ID_Ok"), false));
}

}  // namespace Kelvo
