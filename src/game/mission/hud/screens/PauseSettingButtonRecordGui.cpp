/*
 * Ties a settings value button to the mission's touch button, whose clicks go to the base view's
 * handler and whose enabled state follows SetInteractable.
 */
#include "game/mission/hud/screens/PauseSettingButtonRecordGui.h"

#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

KELVO_REGISTER(PauseSettingButtonRecordGui);

void PauseSettingButtonRecordGui::Describe(Engine::Type<PauseSettingButtonRecordGui>& type) {
    type.Name("Kelvo::PauseSettingButtonRecordGui")
        .Base<SettingButtonView>()
        .Field("m_Button", &PauseSettingButtonRecordGui::m_Button);
}

void PauseSettingButtonRecordGui::ConnectButton() {
    if (m_Button) m_Button->Clicked.Add(static_cast<SettingButtonView*>(this), &SettingButtonView::OnButtonClicked);
}

void PauseSettingButtonRecordGui::DisconnectButton() {
    // Names the same receiver and handler as ConnectButton, cast included, so that both calls
    // describe one and the same subscription.
    if (m_Button) m_Button->Clicked.Remove(static_cast<SettingButtonView*>(this), &SettingButtonView::OnButtonClicked);
}

void PauseSettingButtonRecordGui::SetInteractable(bool interactable) {
    if (m_Button) m_Button->SetEnabled(interactable);
}

}  // namespace Kelvo
