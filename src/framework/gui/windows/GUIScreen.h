#pragma once
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIWindow.h"
#include "framework/gui/windows/WidgetLook.h"

namespace Tarnwick::Core {

/// A full screen; the GUI module keeps one current. Its show also shows the widgets its look names and hides the
/// others, and it is drawn below every other window.
class GUIScreen : public GUIWindow, public virtual IGuiScreen {
public:
    static void Describe(Engine::Type<GUIScreen>& type) {
        type.Name("Tarnwick::Core::GUIScreen")
            .Base<GUIWindow>()
            .Interface<IGuiScreen>()
            .Field("m_WidgetLook", &GUIScreen::m_WidgetLook);
    }
    void Construct(Engine::Optional<Engine::Ref<GUIMenu>> menu) { m_GuiMenu = std::move(menu.value); }

    void DoEndShowAnimation() final { EndShowAnimation(); }
    void DoEndHideAnimation() final { EndHideAnimation(); }
    void SetAsCorrectSibling() override;
    /// The widgets the screen shows; none is a content fault.
    const Engine::Ref<WidgetLook>& widgetLook() const { return m_WidgetLook; }

protected:
    void OnDestroy() override;
    void Show() override;
    virtual void EndShowAnimation();
    virtual void EndHideAnimation();

private:
    Engine::Ref<WidgetLook> m_WidgetLook;
    Engine::Ref<GUIMenu> m_GuiMenu;
};

}  // namespace Tarnwick::Core
