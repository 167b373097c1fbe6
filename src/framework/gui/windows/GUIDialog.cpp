/*
 * Adds to the window a second animator for the dialog's own look and a switch that stops its
 * canvases from drawing without deactivating the object. Closing and destruction are passed on to
 * the GUI module.
 */
#include "framework/gui/windows/GUIDialog.h"

#include "engine/ui/Canvas.h"
#include "framework/gui/module/GUIModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIDialog);

bool GUIDialog::isBusy() const {
    if (GUIWindow::isBusy()) return true;
    return !destroyed() && m_SimpleAnimator->isBusy();
}

void GUIDialog::FindAnimators() {
    GUIWindow::FindAnimators();
    // An animator that is already set is kept; otherwise the first one found that is not the
    // window's own is taken.
    if (m_SimpleAnimator) return;
    for (const Engine::Ref<GUIAnimator>& animator : GetComponentsInChildren<GUIAnimator>(true))
        if (animator != windowAnimator) {
            m_SimpleAnimator = animator;
            return;
        }
}

void GUIDialog::OnBack() { m_GuiModule->HideDialog(Engine::Ref<GUIDialog>(this)); }

void GUIDialog::OnDestroy() {
    GUIWindow::OnDestroy();
    if (m_GuiModule) m_GuiModule->RemoveDestroyedDialog(*this);
}

// Activates the object and goes straight to the end of the show animation, without playing it.
void GUIDialog::ShowWithoutAnimation() {
    gameObject().SetActive(true);
    windowAnimator->EndShowAnimation();
}

// Pose and drawing are independent: show with no rendering leaves the dialog in its shown state
// but with its canvases off.
void GUIDialog::DoInstantAndRendering(bool show, bool render) {
    m_SimpleAnimator->InstantEndState(show);
    if (render)
        ResumeRendering();
    else
        StopRendering();
}

void GUIDialog::FadeInDialogLook() {
    if (m_SimpleAnimator) m_SimpleAnimator->AnimateShow();
}

void GUIDialog::FadeOutDialogLook() {
    if (m_SimpleAnimator) m_SimpleAnimator->AnimateHide();
}

void GUIDialog::StopRendering() {
    // The flag changes even when the dialog is no longer alive and the canvases are left
    // untouched.
    m_IsRendering = false;
    SetCanvasesEnabled(false);
}

void GUIDialog::ResumeRendering() {
    m_IsRendering = true;
    SetCanvasesEnabled(true);
}

void GUIDialog::SetCanvasesEnabled(bool enabled) {
    if (!IsAlive()) return;
    // Switches every canvas found below as well, so resuming also enables one that was disabled
    // separately before.
    for (const Engine::Ref<Engine::Canvas>& canvas : GetComponentsInChildren<Engine::Canvas>(true))
        canvas->SetEnabled(enabled);
}

}  // namespace Tarnwick::Core
