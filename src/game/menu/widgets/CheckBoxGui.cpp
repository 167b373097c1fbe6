/*
 * Keeps a checked flag and its mark in step, whether the change comes from a press or from code.
 */
#include "game/menu/widgets/CheckBoxGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(CheckBoxGui);

void CheckBoxGui::Describe(Engine::Type<CheckBoxGui>& type) {
    type.Name("Kelvo::CheckBoxGui")
        .Base<Engine::Component>()
        .Field("m_Button", &CheckBoxGui::m_Button)
        .Field("m_Check", &CheckBoxGui::m_Check)
        .Field("m_Checked", &CheckBoxGui::m_Checked);
}

void CheckBoxGui::Start() {
    if (m_Button) m_Button->onClick.Add(this, &CheckBoxGui::OnPressed);
    // Applies the stored value, so a state set before Start or filled in through the field shows
    // on the mark.
    SetCheck(m_Checked);
}

void CheckBoxGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

void CheckBoxGui::SetCheck(bool value) {
    m_Checked = value;
    if (m_Check) m_Check->gameObject().SetActive(value);
}

void CheckBoxGui::OnPressed() {
    // Flips before raising, so a listener that calls check() reads the new state.
    SetCheck(!m_Checked);
    Clicked.Raise();
}

}  // namespace Kelvo
