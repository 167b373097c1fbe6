#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MultiplayerLeaderBoardPlayer;

/// One row of the versus leaderboard: the place, the player's VIP level, leader portrait, level, name and
/// trophies, the player's own row highlighted. A tap opens the profile of the player it shows.
class MultiplayerSoloLeaderBoardRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerSoloLeaderBoardRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Shows the row at `position`: 0 for a player not on the board, negative for a place beyond the list.
    void Initialize(const MultiplayerLeaderBoardPlayer& player, int32_t position);
    /// Drops the tap's listener, before the record goes back to its pool or hides.
    void BeforeHide();

private:
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_CurrentPlayerHighlight;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Text> m_TrophiesText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    std::string m_PlayerId;
    std::string m_PlayerName;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
