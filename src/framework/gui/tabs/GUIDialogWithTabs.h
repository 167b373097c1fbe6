#pragma once
#include "framework/gui/tabs/GUITab.h"
#include "framework/gui/tabs/TabRules.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {

/// A dialog of several pages, one shown at a time, each opened by its own button. It remembers its tab across
/// hides, and drives the current tab whenever the GUI module drives the dialog.
class GUIDialogWithTabs : public GUIDialog {
public:
    static void Describe(Engine::Type<GUIDialogWithTabs>& type) {
        type.Name("Tarnwick::Core::GUIDialogWithTabs")
            .Base<GUIDialog>()
            .Field("m_TabButtons", &GUIDialogWithTabs::m_TabButtons)
            .Field("m_Tabs", &GUIDialogWithTabs::m_Tabs)
            .Field("m_DefaultIndex", &GUIDialogWithTabs::m_DefaultIndex)
            .Field("m_Duration", &GUIDialogWithTabs::m_Duration);
    }

    virtual void ShowTab(int index) { TabRules::Show(m_Tabs, m_TabButtons, index, m_Duration); }
    virtual void HideTab(int index) { TabRules::Hide(m_Tabs, m_TabButtons, index, m_Duration); }
    virtual void OpenTab(int index);
    int currentIndex() const { return m_CurrentIndex; }

protected:
    void OnDestroy() override;
    void ReTranslate() override;
    void FirstInitialize() override;
    void Initialize() override { ShowTab(m_CurrentIndex); }
    void ShowWithoutAnimation() override;
    void FadeInDialogLook() override;
    void FadeOutDialogLook() override;
    void StopRendering() override;
    void ResumeRendering() override;
    /// Chooses the tab before the dialog is shown; the default is then never applied.
    void SetCurrentIndex(int value);

    float m_Duration = 0.2f;

private:
    void ResetTabs();

    std::vector<Engine::Ref<GUITabButton>> m_TabButtons;
    std::vector<Engine::Ref<GUIDialogTab>> m_Tabs;
    int m_DefaultIndex = 0;
    int m_CurrentIndex = 0;
    bool m_SetBeforeFirstShow = false;
};

}  // namespace Tarnwick::Core
