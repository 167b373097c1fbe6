#include "framework/gui/tabs/GUIScreenWithTabs.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIScreenWithTabs);

void GUIScreenWithTabs::FirstInitialize() {
    TabRules::ForEach(m_Tabs, [](GUIScreenTab& tab) {
        tab.DoFirstInitialize();
        tab.gameObject().SetActive(false);
    });
    TabRules::ConnectButtons(m_TabButtons, [this](int index) { OpenTab(index); });
    for (size_t i = 0; i < m_TabButtons.size(); ++i)
        TabRules::Highlight(m_TabButtons, static_cast<int>(i), false, false, m_Duration);
    if (!std::exchange(m_IsCurrentIndexSetUp, true)) m_CurrentIndex = TabRules::Clamp(m_DefaultIndex, m_Tabs.size());
}

void GUIScreenWithTabs::OpenTab(int index) {
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) HideTab(m_CurrentIndex);
    m_CurrentIndex = index;
    ShowTab(index);
}

void GUIScreenWithTabs::SetTabIndex(int tabIndex) {
    m_CurrentIndex = tabIndex;
    m_IsCurrentIndexSetUp = true;
    TabRules::ResetAllBut(m_Tabs, m_TabButtons, tabIndex, 0);
}

void GUIScreenWithTabs::ReTranslate() {
    Initialize();
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex))
        static_cast<IGuiWindow&>(*m_Tabs[static_cast<size_t>(m_CurrentIndex)]).DoReTranslate();
}

void GUIScreenWithTabs::EndShowAnimation() {
    GUIScreen::EndShowAnimation();
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) m_Tabs[static_cast<size_t>(m_CurrentIndex)]->DoEndShowAnimation();
}

void GUIScreenWithTabs::EndHideAnimation() {
    if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) m_Tabs[static_cast<size_t>(m_CurrentIndex)]->DoEndHideAnimation();
    windowAnimator->EndHideAnimation();
}

void GUIScreenWithTabs::OnDestroy() {
    GUIScreen::OnDestroy();
    TabRules::ForEach(m_Tabs, [](GUIScreenTab& tab) { tab.Dispose(); });
}

}  // namespace Tarnwick::Core
