#include "game/menu/widgets/CheckBoxGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(CheckBoxGui);

void CheckBoxGui::Start() {
    if (m_Button) m_Button->onClick.Add(this, &CheckBoxGui::OnPressed);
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
    SetCheck(!m_Checked);
    Clicked.Raise();
}

}  // namespace Kelvo
