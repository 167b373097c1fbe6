#include "framework/gui/windows/GUIScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIScreen);
KELVO_REGISTER(WidgetLook::WidgetInfo);
KELVO_REGISTER(WidgetLook);

void GUIScreen::Show() {
    // Below every widget and dialog, so that the header and footer stay on top of it and take their taps.
    SetAsCorrectSibling();
    GUIWindow::Show();
    if (m_WidgetLook) return m_GuiModule->ShowHideWidgets(m_WidgetLook, m_GuiMenu);
    Engine::Log::Error("Add widget look for screen {}", gameObject().name());
    m_GuiModule->HideWidgets();
}

void GUIScreen::EndShowAnimation() {
    windowAnimator->EndShowAnimation();
    m_GuiModule->FastForwardWidgetAnimations();
}

void GUIScreen::EndHideAnimation() { windowAnimator->EndHideAnimation(); }

void GUIScreen::SetAsCorrectSibling() { transform().SetAsFirstSibling(); }

void GUIScreen::OnDestroy() {
    // The engine has already run the deactivation hook of an object that is being destroyed.
    if (gameObject().activeSelf() && m_GuiModule) m_GuiModule->ScreenDestroy(*this);
    GUIWindow::OnDestroy();
}

}  // namespace Tarnwick::Core
