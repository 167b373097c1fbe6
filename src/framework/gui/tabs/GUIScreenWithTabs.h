#pragma once
#include "framework/gui/tabs/GUITab.h"
#include "framework/gui/tabs/TabRules.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Tarnwick::Core {

/// A screen of several pages, one shown at a time, each opened by its own button; the current page follows the
/// screen's show, fast-forward and re-translation.
class GUIScreenWithTabs : public GUIScreen {
public:
    static void Describe(Engine::Type<GUIScreenWithTabs>& type) {
        type.Name("Tarnwick::Core::GUIScreenWithTabs")
            .Base<GUIScreen>()
            .Field("m_TabButtons", &GUIScreenWithTabs::m_TabButtons)
            .Field("m_Tabs", &GUIScreenWithTabs::m_Tabs)
            .Field("m_DefaultIndex", &GUIScreenWithTabs::m_DefaultIndex)
            .Field("m_Duration", &GUIScreenWithTabs::m_Duration);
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
    void EndShowAnimation() override;
    void EndHideAnimation() override;
    /// Chooses the tab before the screen is shown; the other tabs are switched off at once.
    void SetTabIndex(int tabIndex);

    std::vector<Engine::Ref<GUIScreenTab>> m_Tabs;
    int m_DefaultIndex = 0;
    float m_Duration = 0.2f;

private:
    std::vector<Engine::Ref<GUITabButton>> m_TabButtons;
    int m_CurrentIndex = 0;
    bool m_IsCurrentIndexSetUp = false;
};

}  // namespace Tarnwick::Core
