#pragma once
#include "framework/gui/tabs/TabbedWindowOf.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Tarnwick::Core {

/// A screen of several pages, one shown at a time, each opened by its own button; the current page follows the
/// screen's show, fast-forward and re-translation.
class GUIScreenWithTabs : public TabbedWindowOf<GUIScreen, GUIScreenTab> {
public:
    static void Describe(Engine::Type<GUIScreenWithTabs>& type) {
        type.Name("Tarnwick::Core::GUIScreenWithTabs").Base<GUIScreen>();
        DescribeTabs(type);
    }

protected:
    void FirstInitialize() override;
    void EndShowAnimation() override;
    void EndHideAnimation() override;
    /// Chooses the tab before the screen is shown; the other tabs are switched off at once.
    void SetTabIndex(int tabIndex);

private:
    bool m_IsCurrentIndexSetUp = false;
};

}  // namespace Tarnwick::Core
