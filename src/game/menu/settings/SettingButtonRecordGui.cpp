/*
 * Ties a settings value button to the menu's Engine::Button: the base class decides when to
 * connect, disconnect or lock, and the overrides pass that on to the control if it is set.
 */
#include "game/menu/settings/SettingButtonRecordGui.h"

#include "engine/ui/Button.h"

namespace Kelvo {

KELVO_REGISTER(SettingButtonRecordGui);

void SettingButtonRecordGui::Describe(Engine::Type<SettingButtonRecordGui>& type) {
    type.Name("Kelvo::SettingButtonRecordGui")
        .Base<SettingButtonView>()
        .Field("m_Button", &SettingButtonRecordGui::m_Button);
}

void SettingButtonRecordGui::ConnectButton() {
    if (m_Button) m_Button->onClick.Add(static_cast<SettingButtonView*>(this), &SettingButtonView::OnButtonClicked);
}

void SettingButtonRecordGui::DisconnectButton() {
    // Must name the same target and handler as ConnectButton, or the listener would stay on the
    // button.
    if (m_Button) m_Button->onClick.Remove(static_cast<SettingButtonView*>(this), &SettingButtonView::OnButtonClicked);
}

void SettingButtonRecordGui::SetInteractable(bool interactable) {
    if (m_Button) m_Button->SetInteractable(interactable);
}

}  // namespace Kelvo
