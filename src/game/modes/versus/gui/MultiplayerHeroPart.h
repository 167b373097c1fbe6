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

class Hero;
class HeroBigTextureManager;

/// A hero's big picture on a player card of the versus search, glowing in the colour of the hero's element and
/// loaded in the background over a waiting mark.
class MultiplayerHeroPart : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerHeroPart>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);
    /// No hero leaves the frame empty.
    void InitializeHero(const Engine::Ref<Hero>& hero);
    /// Cancels a load under way and gives the picture back.
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }

    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
};

}  // namespace Kelvo
