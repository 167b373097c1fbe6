#pragma once
#include <cstdint>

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

class EventLeaderBoardPlayer;
namespace RegularEvents {
class RegularEvent;
}

/// One row of a solo event's leaderboard: the place on its band's plate, the player's VIP level, portrait,
/// level, name and points, with the band's border and the player's own row lit.
class EventLeaderboardsPlayerRecordGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<EventLeaderboardsPlayerRecordGUI>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(int32_t position, int64_t count, Engine::Ref<EventLeaderBoardPlayer> row,
                    const RegularEvents::RegularEvent& event);
    void BeforeHide();
    const Engine::Ref<EventLeaderBoardPlayer>& data() const { return m_Data; }

private:
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_PlayerBorder;
    Engine::Ref<Engine::GameObject> m_CurrentPlayer;
    Engine::Ref<Engine::GameObject> m_PlayerGradient;
    Engine::Ref<Engine::Image> m_PositionBackground;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevelText;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_PointsText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<EventLeaderBoardPlayer> m_Data;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
