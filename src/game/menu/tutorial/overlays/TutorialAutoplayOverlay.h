/*
 * Declares an overlay whose state follows one press of a switch: a playing flag drives the
 * blocker, a subscription flag keeps the press single, and three tween handles carry the blink,
 * the knob's slide and the scaling.
 */
#pragma once
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

class AutoPlay;
class ButtonInGame;
class PauseManager;

/// A blinking auto-play switch that the player must press, once; everything else is blocked while the game runs.
class TutorialAutoplayOverlay : public Tarnwick::Core::GUIOverlay {
public:
    // Anchored x to which a press slides the knob, from wherever it stands.
    static constexpr float kKnobOnX = 30;

    static void Describe(Engine::Type<TutorialAutoplayOverlay>& type) {
        type.Name("Kelvo::TutorialAutoplayOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_AutoplayCanvasTransform", &TutorialAutoplayOverlay::m_AutoplayCanvasTransform)
            .Field("m_AutoplayCanvasGroup", &TutorialAutoplayOverlay::m_AutoplayCanvasGroup)
            .Field("m_AutoPlayButton", &TutorialAutoplayOverlay::m_AutoPlayButton)
            .Field("m_SwitchImage", &TutorialAutoplayOverlay::m_SwitchImage)
            .Field("m_Blocker", &TutorialAutoplayOverlay::m_Blocker);
    }
    void Construct(Engine::Optional<Engine::Ref<AutoPlay>> autoPlay,
                   Engine::Optional<Engine::Ref<PauseManager>> pauseManager);

    void BlinkAutoPlay();
    // True from `BlinkAutoPlay` until the overlay is disabled; the press does not clear it, so the
    // blocker goes on following the pause state.
    bool isPlaying() const { return m_IsPlaying; }

protected:
    void FirstInitialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAutoPlayClicked();
    void CompleteTweens();

    Engine::Ref<Engine::RectTransform> m_AutoplayCanvasTransform;
    Engine::Ref<Engine::CanvasGroup> m_AutoplayCanvasGroup;
    Engine::Ref<ButtonInGame> m_AutoPlayButton;
    Engine::Ref<Engine::Image> m_SwitchImage;
    Engine::Ref<Engine::GameObject> m_Blocker;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<PauseManager> m_PauseManager;
    // Its completion callback is what switches auto-play.
    Engine::Tween m_AutoplayTween;
    // Loops without end, so it has no natural finish of its own.
    Engine::Tween m_BlinkTween;
    Engine::Tween m_ScaleTween;
    bool m_IsPlaying = false;
    // True while the click handler is on the button.
    bool m_Subscribed = false;
};

}  // namespace Kelvo
