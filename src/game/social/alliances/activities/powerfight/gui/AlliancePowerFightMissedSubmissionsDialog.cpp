#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightMissedSubmissionsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightMissedSubmissionsDialog);

void AlliancePowerFightMissedSubmissionsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_CloseButton->onClick.Add(this, &AlliancePowerFightMissedSubmissionsDialog::OnClose);
}

void AlliancePowerFightMissedSubmissionsDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_Manager || !localization) return;
    const int32_t missed = m_Manager->data()->GetMissedSubmissions();
    m_Message->SetText(missed < 2 ? localization->Localize("ID_MissedSubmissionOneDay")
                                  : localization->LocalizeFormat("ID_MissedSubmissionsXDays",
                                                                 {Tarnwick::Core::NumberFormatting::Format(missed)}));
}

void AlliancePowerFightMissedSubmissionsDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AlliancePowerFightMissedSubmissionsDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
