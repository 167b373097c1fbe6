#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/events/cycles/PrimaryCyclePictureGui.h"

namespace Engine {
class GameObject;
class Image;
class RawImage;
}  // namespace Engine

namespace Kelvo {

class Hero;
class PrimaryEventCycle;

/// The faction month at a glance: its one or two new heroes over the faction's ground, each count in a part of its
/// own. It follows the cycle definitions while it is initialised.
class EventPrimaryCyclePresentationGui : public PrimaryCyclePictureGui {
public:
    static void Describe(Engine::Type<EventPrimaryCyclePresentationGui>& type);

    void Initialize();
    /// Safe when nothing is loaded.
    void ReleaseTextures();

private:
    void PreparePart(const Engine::Ref<Engine::GameObject>& part, const Engine::Ref<Engine::RawImage>& background,
                     std::string& loadedBackground, const Engine::Ref<Engine::Image>& icon,
                     const PrimaryEventCycle& cycle, bool shown);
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

    std::string m_LoadedOneHeroFactionBackground;
    Engine::Ref<LoadedTexture> m_LoadedHero = Engine::New<LoadedTexture>();
    std::string m_LoadedTwoHeroFactionBackground;
    std::vector<Engine::Ref<LoadedTexture>> m_LoadedHeroes = {Engine::New<LoadedTexture>(),
                                                              Engine::New<LoadedTexture>()};
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
