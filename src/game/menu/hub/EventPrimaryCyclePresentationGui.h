#pragma once
#include <optional>
#include <string>
#include <vector>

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

class EventCycleManager;
class Hero;
class HeroBigTextureManager;

/// The faction month at a glance: its one or two new heroes over the faction's ground, each count in a part of its
/// own. It follows the cycle definitions while it is initialised.
class EventPrimaryCyclePresentationGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventPrimaryCyclePresentationGui>& type);
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);

    void Initialize();
    /// Safe when nothing is loaded.
    void ReleaseTextures();

private:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;
    void PreparePart(const Engine::Ref<Engine::GameObject>& part, const Engine::Ref<Engine::RawImage>& background,
                     std::string& loadedBackground, const Engine::Ref<Engine::Image>& icon,
                     const std::string& iconSprite, bool shown);
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> m_OneHeroPart;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::RawImage> m_OneHeroFactionBackground;
    Engine::Ref<Engine::Image> m_OneHeroFactionIcon;
    Engine::Ref<Engine::GameObject> m_LoadingOneHero;
    Engine::Ref<Engine::GameObject> m_TwoHeroPart;
    std::vector<Engine::Ref<Engine::RawImage>> m_HeroTextures;
    Engine::Ref<Engine::RawImage> m_TwoHeroFactionBackground;
    Engine::Ref<Engine::Image> m_TwoHeroFactionIcon;
    Engine::Ref<Engine::GameObject> m_LoadingTwoHero;

    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;

    std::string m_LoadedOneHeroFactionBackground;
    Engine::Ref<LoadedTexture> m_LoadedHero;
    std::string m_LoadedTwoHeroFactionBackground;
    std::vector<Engine::Ref<LoadedTexture>> m_LoadedHeroes;
    std::optional<Engine::CancellationSource> m_HeroTextureCancellation;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
