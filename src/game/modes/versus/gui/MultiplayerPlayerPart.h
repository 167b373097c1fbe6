#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"

namespace Engine {
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}
namespace Kelvo {
class Hero;
class HeroBigTextureManager;
class HeroManager;
class MultiplayerHeroInfoPart;
class MultiplayerHeroPart;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;

/// One player's card on the search overlay: while nobody is there, a searching mark circling over three dark hero
/// silhouettes; else the player's VIP badge, portrait, name, level and three heroes with their class and stars.
class MultiplayerPlayerPart : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPlayerPart>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager = {});

    /// The searching look for no player.
    void Initialize(const Engine::Ref<INetworkedPlayer>& player);
    /// Stops the searching animations and gives the pictures back.
    void BeforeHide();

private:
    void InitializePlayer(const INetworkedPlayer& player);
    void InitializeSearching();
    /// The portrait hero's big picture, its face in the frame.
    void ShowPortrait(const Engine::Ref<Hero>& hero);
    void StartSearchingAnimations();
    void StopSearchingAnimations();

    Engine::Ref<Engine::GameObject> m_SearchingPart;
    Engine::Ref<Engine::GameObject> m_PlayerPart;
    Engine::Ref<Engine::RectTransform> m_SearchingIconParent;
    Engine::Ref<Engine::RectTransform> m_SearchingIconRectTransform;
    Engine::Ref<Engine::Text> m_SearchingText;
    Engine::Ref<Engine::GameObject> m_HeroesIconLoading;
    std::vector<Engine::Ref<Engine::RawImage>> m_BlackHeroes;
    Engine::Ref<Engine::RectTransform> m_IconPart;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::RawImage> m_PlayerIcon;
    Engine::Ref<Engine::GameObject> m_PlayerIconLoading;
    std::vector<Engine::Ref<MultiplayerHeroPart>> m_Heroes;
    std::vector<Engine::Ref<MultiplayerHeroInfoPart>> m_HeroesInfo;
    /// The hero whose picture, darkened, stands for the heroes still unknown.
    std::string m_BlackHeroId;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    HeroBigPicture m_Portrait;
    std::vector<HeroBigPicture> m_LoadedHeroTextures;
    std::vector<Engine::Tween> m_SearchingTween;
};

}  // namespace Kelvo::PVP
