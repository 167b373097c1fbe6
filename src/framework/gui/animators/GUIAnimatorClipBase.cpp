/*
 * Runs show and hide clips through one path, Animate, which starts a routine that either watches
 * the clip play or steps it by hand. Both routines end in Finish, which clears the busy flag and,
 * after a hide, may switch the object off. The End methods and InstantEndState stop the routines
 * and sample the last pose directly.
 */
#include "framework/gui/animators/GUIAnimatorClipBase.h"

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIAnimatorClipBase);
KELVO_REGISTER(GUIAnimatorVantorAnim);
KELVO_REGISTER(GUIAnimatorOnlyVantorAnimation);

void GUIAnimatorClipBase::AnimateShow() {
    // The object has to be switched on first, or Animate would find it inactive and skip straight
    // to the end.
    SetObjectActive(true);
    Animate(false);
}

void GUIAnimatorClipBase::AnimateHide() { Animate(true); }

void GUIAnimatorClipBase::Animate(bool hide) {
    // A routine left from an earlier animation would otherwise call Finish in the middle of this
    // one.
    StopAllRoutines();
    m_Running = hide ? Running::Hide : Running::Show;
    m_IsBusy = true;
    m_Anim->SetClip(hide ? m_ClipHide : m_ClipShow);
    m_Anim->Play();
    // A routine of an inactive object would never step again.
    if (!activeInHierarchy()) return hide ? EndHideAnimation() : EndShowAnimation();
    if (clockStands() || forcesUnscaledTime())
        StartRoutine(StepInRealTime(hide, 0));
    else
        StartRoutine(WaitForClip(hide));
}

Engine::Task<> GUIAnimatorClipBase::WaitForClip(bool hide) {
    while (m_Anim->isPlaying()) {
        // Checked each frame, since the clock can stop mid-clip; the stepping routine then takes
        // over at the progress reached.
        if (clockStands()) {
            StartRoutine(StepInRealTime(hide, m_Anim->normalizedTime()));
            co_return;
        }
        co_await Engine::Wait::NextFrame();
    }
    Finish(hide);
}

Engine::Task<> GUIAnimatorClipBase::StepInRealTime(bool hide, float startProgress) {
    // Without a clip the length is 0, so the loop and its division are skipped. A clip of 2
    // seconds taken over at progress 0.25 goes on from 0.5 seconds.
    const float length = m_Anim->clip() ? m_Anim->clip()->length() : 0.f;
    m_ProgressTime = startProgress * length;
    while (m_ProgressTime < length) {
        m_Anim->SetNormalizedTime(m_ProgressTime / length);
        m_Anim->Sample();
        co_await Engine::Wait::NextFrame();
        m_ProgressTime += Engine::Time::unscaledDeltaTime();
    }
    // The loop stops before drawing the end, so the exact last pose is sampled here.
    m_Anim->SetNormalizedTime(1);
    m_Anim->Sample();
    Finish(hide);
}

void GUIAnimatorClipBase::Finish(bool hide) {
    // Cleared before the object is switched off, so that OnDisable finds nothing running and does
    // not end the hide a second time.
    m_IsBusy = false;
    if (hide) SetObjectActive(false);
}

void GUIAnimatorClipBase::EndShowAnimation() {
    StopAllRoutines();
    m_Anim->SetNormalizedTime(1);
    m_Anim->Sample();
    m_IsBusy = false;
}

void GUIAnimatorClipBase::EndHideAnimation() {
    EndShowAnimation();
    SetObjectActive(false);
}

void GUIAnimatorClipBase::InstantEndState(bool show) {
    StopAllRoutines();
    // The clip is chosen anew because the one set last may belong to the opposite animation.
    m_Anim->SetClip(show ? m_ClipShow : m_ClipHide);
    m_Anim->SetNormalizedTime(1);
    m_Anim->Sample();
    m_IsBusy = false;
    SetObjectActive(show);
}

void GUIAnimatorClipBase::SetObjectActive(bool active) {
    if (switchesObject()) SwitchObject(active);
}

bool GUIAnimatorClipBase::clockStands() { return Engine::Time::timeScale() <= 0; }

}  // namespace Tarnwick::Core
