#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightInfoDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightInfoDialog);

void AlliancePowerFightInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_CloseButton->onClick.Add(this, &AlliancePowerFightInfoDialog::OnClose);
}

void AlliancePowerFightInfoDialog::Initialize() {
    GUIDialog::Initialize();
    for (size_t i = 0; i < m_PositionTexts.size(); ++i)
        if (m_PositionTexts[i]) m_PositionTexts[i]->SetText(std::to_string(i + 1));
}

void AlliancePowerFightInfoDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AlliancePowerFightInfoDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
