#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}
namespace Kelvo {
class HeroManager;
}

namespace Kelvo::PVP {

class INetworkedPlayer;

/// One player's card on the search overlay: a searching look while nobody is there, else the player's name,
/// level and three heroes with their power.
class MultiplayerPlayerPart : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPlayerPart>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    /// The searching look for no player.
    void Initialize(const Engine::Ref<INetworkedPlayer>& player);

private:
    Engine::Ref<Engine::GameObject> m_SearchingPart;
    Engine::Ref<Engine::GameObject> m_PlayerPart;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    std::vector<Engine::Ref<Engine::Text>> m_HeroNames;
    std::vector<Engine::Ref<Engine::Text>> m_HeroPowers;
    std::vector<Engine::Ref<Engine::Image>> m_HeroImages;
    /// The outline's tint where a hero is missing.
    std::string m_EmptyTint = "3FFFFC";

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo::PVP
