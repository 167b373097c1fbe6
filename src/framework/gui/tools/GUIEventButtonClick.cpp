#include "framework/gui/tools/GUIEventButtonClick.h"

#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIEventButtonClick);

void GUIEventButtonClick::Start() {
    m_Button = GetComponent<Engine::Button>();
    if (m_Button) m_Button->onClick.Add(this, &GUIEventButtonClick::OnButtonClick);
    m_GuiParent = GetComponentInParent<GUIWindow>();
}

void GUIEventButtonClick::OnButtonClick() {
    if (!m_TrackingModule) return;
    const std::string window = m_GuiParent ? m_GuiParent->GetType().fullName : "no gui parent";
    m_TrackingModule->TrackButtonClick(gameObject().name(), window);
}

void GUIEventButtonClick::OnDestroy() {
    // The button goes with its object, and with it every listener added while running.
    if (m_Button) m_Button->onClick.Clear();
}

}  // namespace Tarnwick::Core
