#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace Engine {
class GameObject;
class Image;
class RawImage;
}  // namespace Engine

namespace Kelvo {

class ElementGauge;
class Hero;
class HeroBigTextureManager;

/// One hero of the hero-assembly card: the gauge's element glow and icon, and the hero's big picture, fetched only
/// once the card shows.
class HeroAssemblyWidgetHeroGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroAssemblyWidgetHeroGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);

    void Initialize(const Engine::Ref<ElementGauge>& gauge);
    void ShowHero(const Engine::Ref<Hero>& hero);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_HeroIcon;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Image> m_ElementIcon;
    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    std::optional<Engine::CancellationSource> m_HeroTextureCancellationToken;
};

}  // namespace Kelvo
