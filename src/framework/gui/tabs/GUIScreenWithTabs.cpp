/*
 * Prepares a screen's pages switched off and with plain buttons, and lets running animations of
 * the current page finish along with the screen's own.
 */
#include "framework/gui/tabs/GUIScreenWithTabs.h"

#include <utility>

namespace Tarnwick::Core {

KELVO_REGISTER(GUIScreenWithTabs);

void GUIScreenWithTabs::FirstInitialize() {
    TabRules::ForEach(m_Tabs, [](GUIScreenTab& tab) {
        tab.DoFirstInitialize();
        tab.gameObject().SetActive(false);
    });
    // Passes on whether SetTabIndex has already chosen a tab, and marks the index as set from here
    // on.
    ConnectTabs(std::exchange(m_IsCurrentIndexSetUp, true));
    for (size_t i = 0; i < m_TabButtons.size(); ++i)
        TabRules::Highlight(m_TabButtons, static_cast<int>(i), false, false, m_Duration);
}

void GUIScreenWithTabs::SetTabIndex(int tabIndex) {
    m_CurrentIndex = tabIndex;
    m_IsCurrentIndexSetUp = true;
    TabRules::ResetAllBut(m_Tabs, m_TabButtons, tabIndex, 0);
}

void GUIScreenWithTabs::EndShowAnimation() {
    GUIScreen::EndShowAnimation();
    if (GUIScreenTab* tab = currentTab()) tab->DoEndShowAnimation();
}

void GUIScreenWithTabs::EndHideAnimation() {
    // The page finishes before the screen's own animator does.
    if (GUIScreenTab* tab = currentTab()) tab->DoEndHideAnimation();
    windowAnimator->EndHideAnimation();
}

}  // namespace Tarnwick::Core
