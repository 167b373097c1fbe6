#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// A finger that shows the drag that aims, with arrows around it.
class TutorialAimOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<TutorialAimOverlay>& type) {
        type.Name("Kelvo::TutorialAimOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_FingerSectionRectTransform", &TutorialAimOverlay::m_FingerSectionRectTransform)
            .Field("m_FingerSectionCanvasGroupTransform", &TutorialAimOverlay::m_FingerSectionCanvasGroupTransform)
            .Field("m_ArrowNorthImage", &TutorialAimOverlay::m_ArrowNorthImage)
            .Field("m_ArrowEastImage", &TutorialAimOverlay::m_ArrowEastImage)
            .Field("m_ArrowSouthImage", &TutorialAimOverlay::m_ArrowSouthImage)
            .Field("m_ArrowWestImage", &TutorialAimOverlay::m_ArrowWestImage)
            .Field("m_FadeFingerAnimationCurve", &TutorialAimOverlay::m_FadeFingerAnimationCurve);
    }

    /// The finger fades in at the start, then slides to the end and back for ever while the arrows pulse.
    void SetFingerAnimateBetweenPlaces(Engine::Vector2 startPos, Engine::Vector2 endPos, float duration);
    /// The finger slides from start to end, fading in along the curve, and starts again at the start.
    void SetFingerAnimateBetweenPlacesFading(Engine::Vector2 startPosition, Engine::Vector2 endPosition,
                                             float duration);
    Engine::Vector2 fingerPosition() const { return m_FingerPosition; }
    size_t runningTweens() const;
    /// A hint that shows beside play: the back key goes on to the pause screen and the dialogs over it.
    bool isIncludedInBackButtonSystem() const override { return false; }

protected:
    void OnDisable() override;

private:
    void PlaceFinger(Engine::Vector2 position);
    Engine::Tween MoveFinger(Engine::Vector2 from, Engine::Vector2 to, float duration);
    void KillTweens();

    Engine::Ref<Engine::RectTransform> m_FingerSectionRectTransform;
    Engine::Ref<Engine::CanvasGroup> m_FingerSectionCanvasGroupTransform;
    Engine::Ref<Engine::Image> m_ArrowNorthImage;
    Engine::Ref<Engine::Image> m_ArrowEastImage;
    Engine::Ref<Engine::Image> m_ArrowSouthImage;
    Engine::Ref<Engine::Image> m_ArrowWestImage;
    Engine::AnimationCurve m_FadeFingerAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    std::vector<Engine::Tween> m_Tweens;
    Engine::Vector2 m_FingerPosition{0, 0};
};

}  // namespace Kelvo
