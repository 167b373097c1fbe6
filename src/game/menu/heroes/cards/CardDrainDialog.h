#pragma once
#include <functional>

#include "engine/core/Curve.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/cards/CardDrainTimeline.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine

namespace Kelvo {

class HeroManager;
class SettingsManager;

/// A dialog that opens with the spent cards draining: it holds the widgets, curves and tweens of the drain under
/// the field names the hero celebrations and the item upgrade share, plays it, and hands over to the dialog's own
/// second part. Each dialog keeps its title, the card's shadow and its picture under its own names. Every duration
/// is a count of frames of `m_Dur`, and every tween is kept so that a hide, a skip or a new show kills them together.
class CardDrainDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CardDrainDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager);

    /// From the start of the sequence until its buttons can be used, or a skip.
    bool animating() const { return m_Animating; }

protected:
    /// The picture is let go and the sequence stopped; whoever waits for it must not wait for ever on a dialog
    /// hidden in its middle.
    void OnDisable() override;

    float F(float frames) const { return frames * m_Dur; }
    Engine::Tween Keep(Engine::Tween tween);
    void At(float frames, std::function<void()> action);
    /// The counter starts full at `cards`, the cards the purchase spends.
    void StartCards(int cards);
    void SetCards(int cards);
    CardDrainTimeline::Parts CardParts() const;
    /// The drain; once the card has gone the dialog's second part plays.
    void PlayCardDrain();
    virtual void StopAnimations();
    void PlayMenuSound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer);
    /// A short vibration, when the player allows haptics.
    void Vibrate();
    static void SetParticles(const Engine::Ref<Engine::GameObject>& particles, bool on);

    /// The card has grown to its full size.
    virtual void OnCardGrown() {}
    /// The middle glow rises to the top once the card is gone.
    virtual bool MiddleGlowRises() const { return false; }
    virtual void PlaySecondPart() = 0;
    virtual const Engine::Ref<Engine::Text>& title() const = 0;
    virtual const Engine::AnimationCurve& titleCurve() const = 0;
    virtual Engine::Ref<Engine::RectTransform> cardShadow() const = 0;
    /// Where the dialog shows the hero's or the item's picture.
    virtual const Engine::Ref<Engine::RawImage>& picture() const = 0;

    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::Image> m_MiddleGlow;
    Engine::Ref<Engine::CanvasGroup> m_CardProgressCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_CardProgressRectTransform;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_CardProgressArrow;
    Engine::Ref<Engine::CanvasGroup> m_CardCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_CardParent;
    Engine::Ref<Engine::Image> m_CardAnimation;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;

    Engine::AnimationCurve m_CardProgressPositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardProgressArrowScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardProgressArrowPositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardShadowScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardParentScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardAnimationFadeCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardAnimationScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_ContinueButtonCurve = Engine::AnimationCurve::UnitEaseInOut();
    float m_Dur = 1.f / 60.f;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<SettingsManager> m_SettingsManager;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    Engine::RealTimeTweens m_Tweens;
    int m_Cards = 0;
    int m_MaxCards = 0;
    bool m_StartAnimation = false;
    bool m_Animating = false;
};

}  // namespace Kelvo
