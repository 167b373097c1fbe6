/*
 * Shows and hides an object with no motion, while still reporting busy until the end of the frame.
 * Both directions share one routine, which clears the busy flag and, for a hide, switches the
 * object off; the End and Instant methods stop that routine and apply its result themselves.
 */
#include "framework/gui/animators/GUIAnimatorNone.h"

#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIAnimatorNone);

void GUIAnimatorNone::AnimateShow() {
    m_IsBusy = true;
    m_Running = Running::Show;
    StopAllRoutines();
    // The old routine must be stopped first: a pending hide would otherwise switch the object off
    // again.
    SwitchObject(true);
    StartRoutine(DoRoutine(false));
}

void GUIAnimatorNone::AnimateHide() {
    // An object already inactive in the hierarchy skips the busy frame.
    if (!activeInHierarchy()) return EndHideAnimation();
    m_IsBusy = true;
    m_Running = Running::Hide;
    StopAllRoutines();
    StartRoutine(DoRoutine(true));
}

Engine::Task<> GUIAnimatorNone::DoRoutine(bool hide) {
    co_await Engine::Wait::EndOfFrame();
    m_IsBusy = false;
    if (hide) SwitchObject(false);
}

void GUIAnimatorNone::EndShowAnimation() {
    StopAllRoutines();
    m_IsBusy = false;
}

void GUIAnimatorNone::EndHideAnimation() {
    StopAllRoutines();
    m_IsBusy = false;
    SwitchObject(false);
}

void GUIAnimatorNone::InstantEndState(bool show) {
    StopAllRoutines();
    m_IsBusy = false;
    SwitchObject(show);
}

}  // namespace Tarnwick::Core
