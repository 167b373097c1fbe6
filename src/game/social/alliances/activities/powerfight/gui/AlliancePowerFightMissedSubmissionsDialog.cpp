/*
 * Puts the count of missed submissions into the message each time the dialog initializes. The
 * count comes from the manager's data, and the text is left as it was when the manager or the
 * localization is absent.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightMissedSubmissionsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightMissedSubmissionsDialog);

void AlliancePowerFightMissedSubmissionsDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    if (!m_Manager || !localization) return;
    const int32_t missed = m_Manager->data()->GetMissedSubmissions();
    // Counts of 0 and 1 both take the one-day text; from 2 on the formatted number goes into the
    // other one.
    m_Message->SetText(missed < 2 ? localization->Localize("ID_MissedSubmissionOneDay")
                                  : localization->LocalizeFormat("ID_MissedSubmissionsXDays",
                                                                 {Tarnwick::Core::NumberFormatting::Format(missed)}));
}

}  // namespace Kelvo
