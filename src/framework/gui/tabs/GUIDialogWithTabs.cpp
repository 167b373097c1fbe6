#include "framework/gui/tabs/GUIDialogWithTabs.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIDialogWithTabs);

void GUIDialogWithTabs::FirstInitialize() {
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.DoFirstInitialize(); });
    TabRules::ConnectButtons(m_TabButtons, [this](int index) { OpenTab(index); });
    ResetTabs();
    if (!m_SetBeforeFirstShow) m_CurrentIndex = TabRules::Clamp(m_DefaultIndex, m_Tabs.size());
}

void GUIDialogWithTabs::ResetTabs() { TabRules::ResetAllBut(m_Tabs, m_TabButtons, -1, m_Duration); }

void GUIDialogWithTabs::OpenTab(int index) {
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) HideTab(m_CurrentIndex);
    m_CurrentIndex = index;
    ShowTab(index);
}

void GUIDialogWithTabs::SetCurrentIndex(int value) {
    m_CurrentIndex = value;
    m_SetBeforeFirstShow = true;
    ResetTabs();
}

void GUIDialogWithTabs::ReTranslate() {
    Initialize();
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex))
        static_cast<IGuiWindow&>(*m_Tabs[static_cast<size_t>(m_CurrentIndex)]).DoReTranslate();
}

void GUIDialogWithTabs::ShowWithoutAnimation() {
    GUIDialog::ShowWithoutAnimation();
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex))
        m_Tabs[static_cast<size_t>(m_CurrentIndex)]->DoShowTabWithoutAnimation();
}

void GUIDialogWithTabs::FadeInDialogLook() {
    GUIDialog::FadeInDialogLook();
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) m_Tabs[static_cast<size_t>(m_CurrentIndex)]->DoFadeInTabLook();
}

void GUIDialogWithTabs::FadeOutDialogLook() {
    GUIDialog::FadeOutDialogLook();
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) m_Tabs[static_cast<size_t>(m_CurrentIndex)]->DoFadeOutTabLook();
}

void GUIDialogWithTabs::StopRendering() {
    GUIDialog::StopRendering();
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.isRendering = false; });
}

void GUIDialogWithTabs::ResumeRendering() {
    GUIDialog::ResumeRendering();
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.isRendering = true; });
}

void GUIDialogWithTabs::OnDestroy() {
    GUIDialog::OnDestroy();
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.Dispose(); });
}

}  // namespace Tarnwick::Core
