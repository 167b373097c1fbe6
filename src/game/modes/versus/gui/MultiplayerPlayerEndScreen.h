#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class Hero;
class HeroManager;
class MultiplayerHeroEndScreen;
class Sunburst;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;
class PlayerLobbyData;

/// One side of the versus end screen: winner or runner-up, the player's name and level, a large picture of the
/// player's portrait hero (in a sunburst for the winner, dimmed for the runner-up), the winner's time or the zombies
/// the loser had left, and the three heroes the player brought. On the local side each hero also shows its dog
/// tags, and a hero with none left leads to the dialog that tells it rests.
class MultiplayerPlayerEndScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPlayerEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    void Initialize(bool isYou, bool isWin, const Engine::Ref<INetworkedPlayer>& player, int32_t seconds);
    /// The trophies a ranked match moved, on the local side; none for an unranked match or the opponent's side.
    void SetRankedTrophies(std::optional<int32_t> trophies);
    const Engine::Ref<Engine::CanvasGroup>& canvasGroup() const { return m_CanvasGroup; }
    /// Gives the hero cards' dog tags back to the pool.
    void BeforeHide();

    /// The minutes and seconds of a time, two digits each.
    static std::string Countdown(int32_t seconds);

private:
    std::string Text(const char* id) const;
    void SetWinLose(bool isWin);
    /// The portrait hero large, and each card with the hero the player published; dog tags on the local side only.
    void ShowHeroes(const PlayerLobbyData* data, bool isYou);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_ResultIcon;
    Engine::Ref<Engine::Text> m_ResultLabel;
    Engine::Ref<Engine::Text> m_ResultValue;
    Engine::Ref<Engine::Image> m_BigHeroIcon;
    Engine::Ref<Engine::CanvasGroup> m_BigHeroCanvasGroup;
    Engine::Ref<Sunburst> m_WinSunburst;
    Engine::Ref<Engine::GameObject> m_LoseGlow;
    std::vector<Engine::Ref<MultiplayerHeroEndScreen>> m_Heroes;
    Engine::Ref<Engine::GameObject> m_RankedRewardParent;
    Engine::Ref<Engine::Text> m_TrophyRewardText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
};

}  // namespace Kelvo::PVP
