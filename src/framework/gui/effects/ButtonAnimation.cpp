/*
 * Turns button clicks and changes of the interactable flag into effects supplied by derived
 * classes. Enabling prepares the tween lists, then connects the click handler and starts the
 * watcher; disabling finishes the tweens, disconnects both and lets the derived class clean up.
 * The click and disable lists are separate, but both are finished before a new effect begins.
 */
#include "framework/gui/effects/ButtonAnimation.h"

#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ButtonAnimation);

void ButtonAnimation::OnEnable() {
    if (!m_Button) m_Button = GetComponent<Engine::Button>();
    // Runs before the watcher starts, because its first report can already save a look and add
    // tweens that this would clear.
    Initialize();
    if (m_UseOnClick && !m_ConnectedClickEvents && m_Button) {
        m_Button->onClick.Add(this, &ButtonAnimation::OnButtonClicked);
        m_ConnectedClickEvents = true;
    }
    if (m_UseOnDisable && !m_ConnectedDisableEvents && m_Button) {
        Engine::Routine watch = StartRoutine(WatchInteractable());
        m_Disposables.Add(Engine::Disposable([watch] { watch.Stop(); }));
        m_ConnectedDisableEvents = true;
    }
}

void ButtonAnimation::OnDisable() {
    FinishAnimations();
    if (std::exchange(m_ConnectedClickEvents, false) && m_Button)
        m_Button->onClick.Remove(this, &ButtonAnimation::OnButtonClicked);
    if (std::exchange(m_ConnectedDisableEvents, false)) m_Disposables.Clear();
    DeInitialize();
}

Engine::Task<> ButtonAnimation::WatchInteractable() {
    bool last = m_Button->interactable();
    // Reports the starting state too, so a button that begins non-interactable gets its disabled
    // look without a change of flag.
    OnButtonDisable(last);
    for (;;) {
        co_await Engine::Wait::NextFrame();
        const bool now = m_Button->interactable();
        if (now == last) continue;
        last = now;
        OnButtonDisable(now);
    }
}

void ButtonAnimation::Initialize() {
    m_HasTweenLists = true;
    m_ClickTweenList.clear();
    m_DisableTweenList.clear();
}

void ButtonAnimation::DeInitialize() {
    m_HasTweenLists = false;
    m_ClickTweenList.clear();
    m_DisableTweenList.clear();
}

void ButtonAnimation::OnButtonClicked() {
    if (!m_HasTweenLists) return;
    FinishAnimations();
    if (m_UseOnClickAll)
        ClickAnimationGlobal();
    else
        ClickAnimationsLocal();
}

void ButtonAnimation::OnButtonDisable(bool interactAble) {
    if (!interactAble)
        Save();
    else if (m_SavedDataForInteractAble)
        Restore();
}

void ButtonAnimation::Save() {
    m_SavedDataForInteractAble = true;
    // A click tween still running must end before the derived class reads the current look, or a
    // half-tinted colour would be saved as the normal one.
    FinishAnimations();
    if (m_UseOnDisableAll)
        DisableAnimationGlobal();
    else
        DisableAnimationsLocal();
}

void ButtonAnimation::Restore() {
    FinishAnimations();
    EnableAnimations();
    m_SavedDataForInteractAble = false;
}

void ButtonAnimation::FinishAnimations() {
    for (std::vector<Engine::Tween>* list : {&m_ClickTweenList, &m_DisableTweenList}) {
        // The list is emptied before its tweens are completed, so anything added during completion
        // goes to a fresh list.
        const std::vector<Engine::Tween> tweens = std::exchange(*list, {});
        for (Engine::Tween tween : tweens)
            if (tween.IsActive() && !tween.IsComplete()) tween.Complete();
    }
}

}  // namespace Tarnwick::Core
