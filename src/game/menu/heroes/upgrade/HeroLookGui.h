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
}  // namespace Engine

namespace Kelvo {

class Hero;
class HeroBigTextureManager;

/// The hero's big picture on a glow of its element's colour: it grows into view when its texture arrives and
/// breathes while shown. The same hero again touches nothing; a new one cancels the load before it.
class HeroLookGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroLookGui>& type) {
        type.Name("Kelvo::HeroLookGui")
            .Base<Engine::Component>()
            .Field("m_HeroImage", &HeroLookGui::m_HeroImage)
            .Field("m_HeroImageParent", &HeroLookGui::m_HeroImageParent)
            .Field("m_Loading", &HeroLookGui::m_Loading)
            .Field("m_Glow", &HeroLookGui::m_Glow)
            .Field("m_GlowGroup", &HeroLookGui::m_GlowGroup)
            .Field("m_FinalHeroScale", &HeroLookGui::m_FinalHeroScale)
            .Field("m_ShowUpCurve", &HeroLookGui::m_ShowUpCurve);
    }
    void Construct(Engine::Ref<HeroBigTextureManager> heroBigTextureManager);

    void Initialize(Engine::Ref<Hero> hero) { InitializeAsync(std::move(hero)).Forget(); }
    Engine::Task<> InitializeAsync(Engine::Ref<Hero> hero);
    void PrepareForAnimation();
    void Animate(float frame);
    void ShowEnd();
    void AnimateBreathe();
    void BeforeHide();

    const Engine::Ref<Hero>& loadingHero() const { return m_LoadingHero; }

private:
    void StopShowUpAnimations();
    void SetPictureScale(float scale);

    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::RectTransform> m_HeroImageParent;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::CanvasGroup> m_GlowGroup;
    float m_FinalHeroScale = 1;
    Engine::AnimationCurve m_ShowUpCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    std::optional<Engine::CancellationSource> m_Cancellation;
    Engine::Ref<Hero> m_LoadingHero;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_ShowUpTweenList;
    Engine::Tween m_BreatheTween;
};

}  // namespace Kelvo
