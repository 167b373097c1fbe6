/*
 * Shows and hides an overlay through its animator or at once, setting the shown flag on both paths
 * and announcing the change through the base window.
 */
#include "framework/gui/windows/GUIOverlay.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIOverlay);

void GUIOverlay::FindAnimators() {
    GUIWindow::FindAnimators();
    if (!m_Canvas) m_Canvas = GetComponent<Engine::Canvas>();
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
}

void GUIOverlay::Show() {
    GUIWindow::Show();
    m_IsOverlayShown = true;
    SetAsCorrectSibling();
}

void GUIOverlay::Hide() {
    GUIWindow::Hide();
    m_IsOverlayShown = false;
}

void GUIOverlay::InstantShow() {
    m_IsOverlayShown = true;
    gameObject().SetActive(true);
    // Canvas and group are optional, so an overlay whose object has neither skips these steps and
    // relies on the animator's end state.
    if (m_Canvas) m_Canvas->SetEnabled(true);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
    windowAnimator->InstantEndState(true);
    SetAsCorrectSibling();
    PublishShown();
}

void GUIOverlay::InstantHide() {
    m_IsOverlayShown = false;
    windowAnimator->EndHideAnimation();
    PublishHidden();
}

}  // namespace Tarnwick::Core
