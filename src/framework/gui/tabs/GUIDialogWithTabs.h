#pragma once
#include "framework/gui/tabs/TabbedWindowOf.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {

/// A dialog of several pages, one shown at a time, each opened by its own button. It remembers its tab across
/// hides, and drives the current tab whenever the GUI module drives the dialog.
class GUIDialogWithTabs : public TabbedWindowOf<GUIDialog, GUIDialogTab> {
public:
    static void Describe(Engine::Type<GUIDialogWithTabs>& type) {
        type.Name("Tarnwick::Core::GUIDialogWithTabs").Base<GUIDialog>();
        DescribeTabs(type);
    }

protected:
    void FirstInitialize() override;
    void ShowWithoutAnimation() override;
    void FadeInDialogLook() override;
    void FadeOutDialogLook() override;
    void StopRendering() override;
    void ResumeRendering() override;
    /// Chooses the tab before the dialog is shown; the default is then never applied.
    void SetCurrentIndex(int value);

private:
    void ResetTabs();

    bool m_SetBeforeFirstShow = false;
};

}  // namespace Tarnwick::Core
