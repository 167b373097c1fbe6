#pragma once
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

class LeaderBoardItemPlayer;
class PointsLeaderBoardPlayer;

/// One row of a leaderboard of points: the place on its rank's plate, the player's VIP level, portrait, level,
/// name and points, the rank's border and gradient, and the player's own row lit. A tap opens the profile of the
/// player the row shows.
class LeaderBoardPlayerRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<LeaderBoardPlayerRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Drops the tap's listener, before the record goes back to its pool or hides.
    void BeforeHide();
    /// The VIP crown with its level, dimmed at level 0, and the portrait of the player's hero; a pooled row shows
    /// no portrait of the row it showed before.
    static void ShowVipAndPortrait(const LeaderBoardItemPlayer& row, Engine::Image* vipBackground,
                                   Engine::Text* vipLevel, Engine::Image* heroImage);

protected:
    /// The look of the row's rank: sprites of the menu atlas, an empty name showing none.
    struct RankLook {
        std::string border;
        bool gradient = false;
        std::string positionBackground;
    };
    void ShowRow(const PointsLeaderBoardPlayer& row, const RankLook& look, const std::string& position,
                 const std::string& level);

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

private:
    void OnClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_PlayerBorder;
    Engine::Ref<Engine::GameObject> m_CurrentPlayerHighlight;
    Engine::Ref<Engine::GameObject> m_PlayerGradient;
    Engine::Ref<Engine::Image> m_PositionBackground;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Text> m_PointsText;

    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    std::string m_PlayerId;
    std::string m_PlayerName;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
