#include "framework/gui/animators/GUIAnimatorFadeBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIAnimatorFadeBase);
KELVO_REGISTER(GUIAnimatorFade);
KELVO_REGISTER(GUIAnimatorSimpleFade);

void GUIAnimatorFadeBase::Awake() { group(); }

Engine::CanvasGroup& GUIAnimatorFadeBase::group() {
    // An animator may be asked for an end state before its object was ever active.
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<Engine::CanvasGroup>();
    return *m_CanvasGroup;
}

void GUIAnimatorFadeBase::AnimateShow() {
    StopAllRoutines();
    SetObjectActive(true);
    m_Running = Running::Show;
    // A routine of an inactive object would never step again.
    if (!activeInHierarchy()) return EndShowAnimation();
    StartRoutine(ShowWorker());
}

void GUIAnimatorFadeBase::AnimateHide() {
    StopAllRoutines();
    m_Running = Running::Hide;
    if (!activeInHierarchy()) return EndHideAnimation();
    StartRoutine(HideWorker());
}

Engine::Task<> GUIAnimatorFadeBase::ShowWorker() {
    m_IsBusy = true;
    SetInteractable(false);
    while (m_Fade < 1) {
        m_Fade = std::clamp(m_Fade + Step(m_FadeInTime), 0.f, 1.f);
        group().SetAlpha(m_Fade);
        co_await Engine::Wait::NextFrame();
    }
    SetInteractable(true);
    m_IsBusy = false;
}

Engine::Task<> GUIAnimatorFadeBase::HideWorker() {
    m_IsBusy = true;
    SetInteractable(false);
    while (m_Fade > 0) {
        const float step = Step(m_FadeOutTime);
        m_Fade = std::clamp(m_Fade - step, 0.f, 1.f);
        const float alpha = group().alpha();
        if (m_Fade <= alpha) {
            group().SetAlpha(m_Fade);
            co_await Engine::Wait::NextFrame();
            continue;
        }
        // The alpha was lowered from outside: catch up within this frame, which a still clock cannot do.
        Engine::Log::Error("{} new fade {} current alpha {} for {}", logName(), m_Fade, alpha, gameObject().name());
        if (step <= 0) co_await Engine::Wait::NextFrame();
    }
    m_IsBusy = false;
    SetObjectActive(false);
}

void GUIAnimatorFadeBase::EndShowAnimation() {
    StopAllRoutines();
    m_Fade = 1;
    group().SetAlpha(1);
    SetInteractable(true);
    m_IsBusy = false;
}

void GUIAnimatorFadeBase::EndHideAnimation() {
    StopAllRoutines();
    m_Fade = 0;
    group().SetAlpha(0);
    SetInteractable(false);
    m_IsBusy = false;
    SetObjectActive(false);
}

void GUIAnimatorFadeBase::InstantEndState(bool show) {
    StopAllRoutines();
    m_Fade = show ? 1.f : 0.f;
    group().SetAlpha(m_Fade);
    SetInteractable(show);
    m_IsBusy = false;
    SetObjectActive(show);
}

void GUIAnimatorFadeBase::SetInteractable(bool interactable) {
    if (setsInteractable()) group().SetInteractable(interactable);
}

void GUIAnimatorFadeBase::SetObjectActive(bool active) {
    if (switchesObject()) SwitchObject(active);
}

float GUIAnimatorFadeBase::Step(float seconds) {
    // A fade time of 0 reaches the end in one step rather than dividing 0 by 0.
    if (seconds <= 0) return 1;
    return Engine::Time::unscaledDeltaTime() / seconds;
}

}  // namespace Tarnwick::Core
