#pragma once
#include "framework/gui/windows/GUIWindow.h"

namespace Tarnwick::Core {

/// A persistent part of the screen (a top bar, a footer) that the current screen's look chooses; it stands above
/// the screens and below the dialogs, ordered among widgets by `m_WidgetOrder`.
class GUIWidget : public GUIWindow, public virtual IGuiWidget {
public:
    static void Describe(Engine::Type<GUIWidget>& type) {
        type.Name("Tarnwick::Core::GUIWidget")
            .Base<GUIWindow>()
            .Interface<IGuiWidget>()
            .Field("m_WidgetOrder", &GUIWidget::m_WidgetOrder);
    }

    void DoEndShowAnimation() final { windowAnimator->EndShowAnimation(); }
    void DoEndHideAnimation() final { windowAnimator->EndHideAnimation(); }
    void SetAsCorrectSibling() override;
    int widgetOrder() const { return m_WidgetOrder; }

private:
    int m_WidgetOrder = 0;
};

}  // namespace Tarnwick::Core
