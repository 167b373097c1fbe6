/*
 * Declares an overlay that frames a target and can put a proxy button over it. The shape flag
 * chooses which pair of images `innerFrame` and `outerFrame` return, and the layout and the pulse
 * both go through these two. The overlay's own tweens are kept in a list apart from the handle of
 * the tween it follows.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

/// Marks the one control the player may touch: blockers around it swallow every other touch, and a rectangular
/// or hexagonal frame pulses around it. A proxy button can also stand over a control that lies under a screen.
class TutorialClickOverlay : public Tarnwick::Core::GUIOverlay {
public:
    // Added to the target's whole width and height, so 78 shows on each side.
    static constexpr float kInnerMargin = 156;
    // As above, with 98 on each side, which leaves a gap of 20 between the two frames.
    static constexpr float kOuterMargin = 196;
    // Added to both dimensions over one pulse: an outer frame 396 wide grows to 516.
    static constexpr float kOuterGrowth = 120;
    // Length of a self-looping pulse; a synchronised one takes the duration of the tween it
    // follows.
    static constexpr float kPulseSeconds = 1.25f;

    static void Describe(Engine::Type<TutorialClickOverlay>& type) {
        type.Name("Kelvo::TutorialClickOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &TutorialClickOverlay::m_RectTransform)
            .Field("m_InputForceColliders", &TutorialClickOverlay::m_InputForceColliders)
            .Field("m_InnerBorder", &TutorialClickOverlay::m_InnerBorder)
            .Field("m_OuterBorder", &TutorialClickOverlay::m_OuterBorder)
            .Field("m_InnerHex", &TutorialClickOverlay::m_InnerHex)
            .Field("m_OuterHex", &TutorialClickOverlay::m_OuterHex)
            .Field("m_ClickThroughButton", &TutorialClickOverlay::m_ClickThroughButton)
            .Field("m_ClickThroughSafeAreaButton", &TutorialClickOverlay::m_ClickThroughSafeAreaButton)
            .Field("m_InnerHighlightAlphaCurve", &TutorialClickOverlay::m_InnerHighlightAlphaCurve)
            .Field("m_OuterHighlightAlphaCurve", &TutorialClickOverlay::m_OuterHighlightAlphaCurve)
            .Field("m_TutorialClickGlow", &TutorialClickOverlay::m_TutorialClickGlow);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager);

    // With `visible` false the blockers still close in around the target, but the frames get alpha
    // 0.
    void SetPosition(const Engine::Ref<Engine::RectTransform>& targetRectTransform, bool useHex, bool visible);
    /// As `SetPosition`, with one pulse for each loop of another running animation.
    void SetSynchronizedPosition(const Engine::Ref<Engine::RectTransform>& targetRectTransform,
                                 Engine::Tween synchronizeTween, bool useHex, bool visible);
    // The action is held until another call replaces it or the overlay is disabled. A null
    // transform leaves the button where it is.
    void SetClickThrough(std::function<void()> actionOnClickThrough,
                         const Engine::Ref<Engine::RectTransform>& transformUnderScreen, bool isUsingSafeAreaScreen);

    // True from the moment a callback is added to the other tween until `Hide`.
    bool connectedToSync() const { return m_ConnectedToSync; }
    bool useHex() const { return m_UseHex; }
    const Engine::Ref<Engine::Image>& innerFrame() const { return m_UseHex ? m_InnerHex : m_InnerBorder; }
    const Engine::Ref<Engine::Image>& outerFrame() const { return m_UseHex ? m_OuterHex : m_OuterBorder; }
    // The resting size, without the growth of a running pulse.
    Engine::Vector2 outerBorderSize() const { return m_OuterBorderSize; }
    size_t runningTweens() const;

protected:
    void Hide() override;
    void FirstInitialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Frame(const Engine::Ref<Engine::RectTransform>& target, bool useHex, bool visible);
    void Pulse(float duration, bool looping);
    void StopTweens();
    void OnClickThrough();
    void PlayGlow();
    Engine::Vector2 ToLocal(const Engine::Vector3& world) const;

    // Target corners are converted into this rectangle's space; without it nothing is laid out.
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    // Left, top, right and bottom, in that order. Missing or null entries are skipped, which
    // leaves that side open.
    std::vector<Engine::Ref<Engine::RectTransform>> m_InputForceColliders;
    Engine::Ref<Engine::Image> m_InnerBorder;
    Engine::Ref<Engine::Image> m_OuterBorder;
    Engine::Ref<Engine::Image> m_InnerHex;
    Engine::Ref<Engine::Image> m_OuterHex;
    Engine::Ref<Engine::Button> m_ClickThroughButton;
    Engine::Ref<Engine::Button> m_ClickThroughSafeAreaButton;
    // Shapes the inner frame's fade within each pulse, as the next one does for the outer frame.
    Engine::AnimationCurve m_InnerHighlightAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_OuterHighlightAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Tarnwick::Core::SoundsManager::Sound m_TutorialClickGlow;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;

    bool m_UseHex = false;
    Engine::Vector2 m_OuterBorderSize{0, 0};
    // Holds only the overlay's own tweens, which are killed and cleared together.
    std::vector<Engine::Tween> m_Tweens;
    // Not part of the list above, so stopping the pulse does not stop the animation it follows.
    Engine::Tween m_SynchronizeTween;
    bool m_ConnectedToSync = false;
    // Each connection to a synchronising tween gets its own number, so a callback left on an old one does nothing.
    int m_SyncGeneration = 0;
    std::function<void()> m_ClickThroughAction;
};

}  // namespace Kelvo
