#include "framework/gui/animators/GUIAnimator.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIAnimator);

void GUIAnimator::OnDisable() {
    if (!isBusy()) return;
    if (m_Running == Running::Show)
        EndShowAnimation();
    else
        EndHideAnimation();
}

bool GUIAnimator::activeInHierarchy() const { return gameObject().activeInHierarchy(); }

}  // namespace Tarnwick::Core
