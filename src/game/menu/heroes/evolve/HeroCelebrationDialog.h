#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tasks/Task.h"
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

class Hero;
class HeroManager;
class SettingsManager;

/// The timeline that the unlock, evolve and ascend celebrations share: the spent cards drain from a bar while the
/// card flares and fades; then the hero steps in and each celebration plays its own second part. Every duration is
/// a count of frames of `m_Dur`, and every tween is kept so that a hide, a skip or a new show kills them together.
class HeroCelebrationDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HeroCelebrationDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<SettingsManager>> settingsManager);

    /// From the start of the sequence until its buttons can be used, or a skip.
    bool animating() const { return m_Animating; }

protected:
    void OnDisable() override;

    float F(float frames) const { return frames * m_Dur; }
    Engine::Tween Keep(Engine::Tween tween);
    void At(float frames, std::function<void()> action);
    void FadeTo(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float delay, float frames);
    void SetCards(int cards);
    /// Name, glows, card and picture read from the hero: the set-up both celebrations begin with.
    void InitializeCommon(int cardsSpent, const Engine::Color& color);
    void HideCommon();
    CardDrainTimeline::Parts CardParts() const;
    void PlayFirstPart();
    void StopAnimations();
    void PlayMenuSound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer);
    void Vibrate();
    static void SetParticles(const Engine::Ref<Engine::GameObject>& particles, bool on);

    /// The card has grown to its full size.
    virtual void OnCardGrown() {}
    /// The middle glow rises to the top once the card is gone.
    virtual bool MiddleGlowRises() const { return false; }
    /// Steps of the first part that only one celebration has.
    virtual void PlayFirstPartExtras() {}
    virtual void PlaySecondPart() = 0;
    /// Stops the animations of the stars, rows and tags.
    virtual void StopRecordAnimations() {}

    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::Image> m_MiddleGlow;
    Engine::Ref<Engine::CanvasGroup> m_CardProgressCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_CardProgressRectTransform;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_CardProgressArrow;
    Engine::Ref<Engine::CanvasGroup> m_CardCanvasGroup;
    Engine::Ref<Engine::Image> m_CardShadow;
    Engine::Ref<Engine::RectTransform> m_CardParent;
    Engine::Ref<Engine::Image> m_CardAnimation;
    Engine::Ref<Engine::CanvasGroup> m_HeroCanvasGroup;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ButtonsRectTransform;

    Engine::AnimationCurve m_HeroNameCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardProgressPositionCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardProgressArrowScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardProgressArrowPositionCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardShadowScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardParentScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardAnimationFadeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardAnimationScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_HeroLookScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_ContinueButtonCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float m_Dur = 1.f / 60.f;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<SettingsManager> m_SettingsManager;

    Engine::Ref<Hero> m_Hero;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    Engine::RealTimeTweens m_Tweens;
    int m_Cards = 0;
    int m_MaxCards = 0;
    bool m_StartAnimation = false;
    bool m_Animating = false;

    /// Starts the sequence at the first frame the dialog is not busy with its show.
    void StartWhenShown();

private:
    Engine::Task<> StartWhenIdle();
};

}  // namespace Kelvo
