#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/menu/events/cycles/PrimaryCyclePictureGui.h"

namespace Engine {
class GameObject;
class Image;
class RawImage;
}  // namespace Engine

namespace Kelvo {

/// The faction month's two new heroes shown large over the faction's ground; with two heroes the pictures take
/// turns, one cross-fade every 202 frames.
class EventFactionPresentationGui : public PrimaryCyclePictureGui {
public:
    static void Describe(Engine::Type<EventFactionPresentationGui>& type);

    /// Every time of the animation is a whole number of these frames.
    static constexpr float FRAME = 0.016666668f;
    static constexpr int kRoundFrames = 202;

    void Initialize();
    void ReleaseTextures();
    void AnimateCycle();
    void StopAnimation();

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Tween FadeAfter(const Engine::Ref<Engine::RawImage>& picture, float alpha, int delayFrames);

    Engine::Ref<Engine::RawImage> m_HeroTexture1;
    Engine::Ref<Engine::RawImage> m_HeroTexture2;
    Engine::Ref<Engine::RawImage> m_FactionBackground;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::GameObject> m_LoadingHero;

    std::string m_LoadedFactionBackground;
    Engine::Ref<LoadedTexture> m_LoadedHero1 = Engine::New<LoadedTexture>();
    Engine::Ref<LoadedTexture> m_LoadedHero2 = Engine::New<LoadedTexture>();
    double m_PlayTime = 0;
    std::vector<Engine::Tween> m_TweenList;
    bool m_ShouldAnimate = false;
};

}  // namespace Kelvo
