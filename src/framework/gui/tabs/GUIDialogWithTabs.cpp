/*
 * Passes each step of the dialog's showing, fading and rendering on to its pages, after the dialog
 * has taken that step itself. Looks go to the current tab alone, while the rendering flag goes to
 * every tab.
 */
#include "framework/gui/tabs/GUIDialogWithTabs.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIDialogWithTabs);

void GUIDialogWithTabs::FirstInitialize() {
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.DoFirstInitialize(); });
    ConnectTabs(m_SetBeforeFirstShow);
    // Switches off every page, the chosen one included; ShowWithoutAnimation brings the current
    // one back.
    ResetTabs();
}

void GUIDialogWithTabs::ResetTabs() { TabRules::ResetAllBut(m_Tabs, m_TabButtons, -1, m_Duration); }

void GUIDialogWithTabs::SetCurrentIndex(int value) {
    m_CurrentIndex = value;
    // FirstInitialize hands this to ConnectTabs, so the choice has to be made before then to
    // count.
    m_SetBeforeFirstShow = true;
    ResetTabs();
}

void GUIDialogWithTabs::ShowWithoutAnimation() {
    GUIDialog::ShowWithoutAnimation();
    if (GUIDialogTab* tab = currentTab()) tab->DoShowTabWithoutAnimation();
}

void GUIDialogWithTabs::FadeInDialogLook() {
    GUIDialog::FadeInDialogLook();
    if (GUIDialogTab* tab = currentTab()) tab->DoFadeInTabLook();
}

void GUIDialogWithTabs::FadeOutDialogLook() {
    GUIDialog::FadeOutDialogLook();
    if (GUIDialogTab* tab = currentTab()) tab->DoFadeOutTabLook();
}

void GUIDialogWithTabs::StopRendering() {
    GUIDialog::StopRendering();
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.isRendering = false; });
}

void GUIDialogWithTabs::ResumeRendering() {
    GUIDialog::ResumeRendering();
    TabRules::ForEach(m_Tabs, [](GUIDialogTab& tab) { tab.isRendering = true; });
}

}  // namespace Tarnwick::Core
