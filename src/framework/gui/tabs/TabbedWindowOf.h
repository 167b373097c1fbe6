#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/gui/tabs/GUITab.h"
#include "framework/gui/tabs/TabRules.h"

namespace Tarnwick::Core {

/// A window of several pages, one shown at a time, each opened by its own button: what tabbed screens and tabbed
/// dialogs share. It opens, translates and disposes the tabs; when and how the current tab follows the window's
/// own animations is the derived window's.
template <class Window, class Tab>
class TabbedWindowOf : public Window {
public:
    virtual void ShowTab(int index) { TabRules::Show(m_Tabs, m_TabButtons, index, m_Duration); }
    virtual void HideTab(int index) { TabRules::Hide(m_Tabs, m_TabButtons, index, m_Duration); }
    virtual void OpenTab(int index) {
        if (TabRules::IsValid(m_Tabs, m_CurrentIndex)) HideTab(m_CurrentIndex);
        m_CurrentIndex = index;
        ShowTab(index);
    }
    int currentIndex() const { return m_CurrentIndex; }

protected:
    /// Adds the tab fields to the description of a window class derived from this one.
    template <class T>
    static void DescribeTabs(Engine::Type<T>& type) {
        type.Field("m_TabButtons", &TabbedWindowOf::m_TabButtons)
            .Field("m_Tabs", &TabbedWindowOf::m_Tabs)
            .Field("m_DefaultIndex", &TabbedWindowOf::m_DefaultIndex)
            .Field("m_Duration", &TabbedWindowOf::m_Duration);
    }

    void Initialize() override { ShowTab(m_CurrentIndex); }
    void ReTranslate() override {
        Initialize();
        if (Tab* tab = currentTab()) static_cast<IGuiWindow&>(*tab).DoReTranslate();
    }
    void OnDestroy() override {
        Window::OnDestroy();
        TabRules::ForEach(m_Tabs, [](Tab& tab) { tab.Dispose(); });
    }
    /// Connects the buttons to their tabs and takes the default tab unless one was chosen before.
    void ConnectTabs(bool chosenBefore) {
        TabRules::ConnectButtons(m_TabButtons, [this](int index) { OpenTab(index); });
        if (!chosenBefore) m_CurrentIndex = TabRules::Clamp(m_DefaultIndex, m_Tabs.size());
    }
    /// The tab shown now; none when the index names no tab.
    Tab* currentTab() const {
        return TabRules::IsValid(m_Tabs, m_CurrentIndex) ? m_Tabs[static_cast<size_t>(m_CurrentIndex)].get() : nullptr;
    }

    std::vector<Engine::Ref<GUITabButton>> m_TabButtons;
    std::vector<Engine::Ref<Tab>> m_Tabs;
    int m_DefaultIndex = 0;
    int m_CurrentIndex = 0;
    float m_Duration = 0.2f;
};

}  // namespace Tarnwick::Core
