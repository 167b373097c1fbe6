/*
 * Makes an auto-play switch blink and turns auto-play over on the first press. `BlinkAutoPlay`
 * starts the blink and lets `Update` match the blocker to the pause state. The press unsubscribes
 * itself, completes the running tweens and slides the knob; auto-play is switched when that slide
 * completes.
 */
#include "game/menu/tutorial/overlays/TutorialAutoplayOverlay.h"

#include "engine/ui/UiTweens.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/runtime/PauseManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialAutoplayOverlay);

namespace {
constexpr float kBlinkSeconds = 0.4f;
constexpr float kSwitchSeconds = 0.3f;
}  // namespace

void TutorialAutoplayOverlay::Construct(Engine::Optional<Engine::Ref<AutoPlay>> autoPlay,
                                        Engine::Optional<Engine::Ref<PauseManager>> pauseManager) {
    // Either one may be absent, so later uses test the pointer first.
    m_AutoPlay = std::move(autoPlay.value);
    m_PauseManager = std::move(pauseManager.value);
}

void TutorialAutoplayOverlay::FirstInitialize() {
    GUIOverlay::FirstInitialize();
    if (m_AutoPlayButton) {
        m_AutoPlayButton->Clicked.Add(this, &TutorialAutoplayOverlay::OnAutoPlayClicked);
        // Kept in step with the subscription, so that either the press or `OnDestroy` removes the
        // handler, not both.
        m_Subscribed = true;
    }
}

void TutorialAutoplayOverlay::BlinkAutoPlay() {
    m_IsPlaying = true;
    if (!m_AutoplayCanvasGroup) return;
    // Two fades at once would both write the same alpha.
    if (m_BlinkTween.IsActive()) m_BlinkTween.Kill();
    m_AutoplayCanvasGroup->SetAlpha(0);
    // It goes on while the game's time is slowed or stopped.
    m_BlinkTween = Engine::UiTweens::Fade(*m_AutoplayCanvasGroup, 1, kBlinkSeconds)
                       .SetLoops(-1, Engine::LoopType::Yoyo)
                       .SetUpdate(true);
}

void TutorialAutoplayOverlay::Update() {
    if (!m_IsPlaying || !m_Blocker) return;
    const bool paused = m_PauseManager && m_PauseManager->isPaused();
    // Equal values mean the blocker is in the wrong state: not paused (false) with the blocker off
    // (false) turns it on. `SetActive` is thus called only on a change.
    if (m_Blocker->activeSelf() == paused) m_Blocker->SetActive(!paused);
}

void TutorialAutoplayOverlay::OnAutoPlayClicked() {
    // The switch works once through this overlay.
    if (m_AutoPlayButton && m_Subscribed)
        m_AutoPlayButton->Clicked.Remove(this, &TutorialAutoplayOverlay::OnAutoPlayClicked);
    m_Subscribed = false;
    CompleteTweens();
    if (m_AutoplayCanvasTransform)
        m_ScaleTween = Engine::UiTweens::ScaleTo(m_AutoplayCanvasTransform->transform(), {1, 1, 1}, kSwitchSeconds)
                           .SetUpdate(true);
    // A local copy lets the completion callback work without touching a member of the overlay.
    auto autoPlay = m_AutoPlay;
    // With no knob to slide there is no completion to wait for, so the switch happens at once.
    if (!m_SwitchImage) {
        if (autoPlay) autoPlay->SwitchAutoplay();
        return;
    }
    m_AutoplayTween = Engine::UiTweens::AnchoredX(m_SwitchImage->rectTransform(), kKnobOnX, kSwitchSeconds)
                          .SetUpdate(true)
                          .OnComplete([autoPlay] {
                              if (autoPlay) autoPlay->SwitchAutoplay();
                          });
}

void TutorialAutoplayOverlay::CompleteTweens() {
    for (auto* tween : {&m_AutoplayTween, &m_BlinkTween, &m_ScaleTween})
        if (tween->IsActive()) tween->Complete();
}

void TutorialAutoplayOverlay::OnDisable() {
    // From here `Update` leaves the blocker as it is until the next `BlinkAutoPlay`.
    m_IsPlaying = false;
    CompleteTweens();
    GUIOverlay::OnDisable();
}

void TutorialAutoplayOverlay::OnDestroy() {
    if (m_AutoPlayButton && m_Subscribed)
        m_AutoPlayButton->Clicked.Remove(this, &TutorialAutoplayOverlay::OnAutoPlayClicked);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
