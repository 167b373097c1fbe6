/*
 * Turns a click into a call to the owner's callback with the index given at setup.
 */
#include "framework/gui/tabs/GUITabButton.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUITabButton);

void GUITabButton::FirstInitialize(int index, OpenTab openTab) {
    m_Index = index;
    m_OpenTab = std::move(openTab);
    if (!m_Button) m_Button = GetComponent<Engine::Button>();
    if (m_Button) m_Button->onClick.Add(this, &GUITabButton::OnClick);
}

void GUITabButton::OnClick() {
    if (m_OpenTab) m_OpenTab(m_Index);
}

void GUITabButton::OnDestroy() {
    // The click listener refers to this object, so it must go before the object does.
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

}  // namespace Tarnwick::Core
