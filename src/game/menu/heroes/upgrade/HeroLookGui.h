/*
 * Declares the component behind the hero's big picture, with its load, entrance and breathing
 * controls. Initialize starts a load without waiting, while InitializeAsync is the same work for
 * callers that want to await it. An entrance runs as PrepareForAnimation and then Animate, or
 * jumps to its end with ShowEnd. BeforeHide closes the cycle and must run before the same hero can
 * be loaded afresh.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class UiParticles;
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroBigTextureManager;
class LoadingEnergyBallGui;
class Sunburst;

/// The hero's big picture on a glow, rays and sparkles of its element's colour: it grows into view when its texture
/// arrives and breathes while shown. The same hero again touches nothing; a new one cancels the load before it.
class HeroLookGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroLookGui>& type);
    void Construct(Engine::Ref<HeroBigTextureManager> heroBigTextureManager);

    void Initialize(Engine::Ref<Hero> hero) { InitializeAsync(std::move(hero)).Forget(); }
    Engine::Task<> InitializeAsync(Engine::Ref<Hero> hero);
    void PrepareForAnimation();
    // Takes the seconds per frame, not a frame number; every duration and delay inside is a
    // multiple of it.
    void Animate(float frame);
    void ShowEnd();
    void AnimateBreathe();
    void BeforeHide();

    // Names the hero last accepted, whether its texture is still loading or already there, and is
    // empty after BeforeHide.
    const Engine::Ref<Hero>& loadingHero() const { return m_LoadingHero; }

private:
    void StopShowUpAnimations();
    void SetPictureScale(float scale);
    void Tint(const Hero& hero);
    Engine::Ref<Engine::GameObject> loadingObject() const;
    void FadeGroup(const Engine::Ref<Engine::CanvasGroup>& group, float duration, float delay);

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
    Engine::Ref<Engine::RectTransform> m_HeroTextureParentRectTransform;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<LoadingEnergyBallGui> m_LoadingEnergyBall;
    Engine::Ref<Engine::CanvasGroup> m_GlowCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_SunburstCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ParticleCanvasGroup;
    float m_FinalHeroScale = 1;
    Engine::AnimationCurve m_ShowUpCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    // One record serves the load and the unload, so hiding can release what loading put there. It
    // is created with the component and therefore is there before the first load.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    // Empty while nothing has been loaded since the last hide.
    std::optional<Engine::CancellationSource> m_Cancellation;
    Engine::Ref<Hero> m_LoadingHero;
    std::vector<Engine::Tween> m_TweenList;
    // Holds only the growth after a load, apart from the entrance tweens, because a new hero stops
    // the one without the other.
    std::vector<Engine::Tween> m_ShowUpTweenList;
    Engine::Tween m_BreatheTween;
};

}  // namespace Kelvo
