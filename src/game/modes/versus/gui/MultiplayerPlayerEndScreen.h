#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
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
class PlayerLobbyData;

/// One side of the versus end screen: winner or runner-up, the player's name and level, the winner's time or
/// the zombies the loser had left, and the three heroes the player brought.
class MultiplayerPlayerEndScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPlayerEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    void Initialize(bool isYou, bool isWin, const Engine::Ref<INetworkedPlayer>& player, int32_t seconds);
    const Engine::Ref<Engine::CanvasGroup>& canvasGroup() const { return m_CanvasGroup; }

    /// The minutes and seconds of a time, two digits each.
    static std::string Countdown(int32_t seconds);

private:
    std::string Text(const char* id) const;
    /// The team's portraits, and its names with their power.
    void ShowHeroes(const Engine::Ref<PlayerLobbyData>& data);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Image> m_ResultIcon;
    Engine::Ref<Engine::Text> m_ResultLabel;
    Engine::Ref<Engine::Text> m_ResultValue;
    Engine::Ref<Engine::Text> m_Heroes;
    std::vector<Engine::Ref<Engine::Image>> m_HeroImages;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo::PVP
