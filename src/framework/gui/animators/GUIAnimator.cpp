/*
 * Settles a running animation when its object is disabled, and gives derived animators a guarded
 * way to switch that object.
 */
#include "framework/gui/animators/GUIAnimator.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIAnimator);

void GUIAnimator::OnDisable() {
    if (!isBusy()) return;
    // EndHideAnimation may call SwitchObject, which must not switch an object already being
    // disabled.
    m_Disabling = true;
    if (m_Running == Running::Show)
        EndShowAnimation();
    else
        EndHideAnimation();
    m_Disabling = false;
}

void GUIAnimator::SwitchObject(bool active) {
    if (m_Disabling || gameObject().destroying()) return;
    gameObject().SetActive(active);
}

bool GUIAnimator::activeInHierarchy() const { return gameObject().activeInHierarchy(); }

}  // namespace Tarnwick::Core
