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

namespace Alliances {
class IAlliancePlayer;
}
namespace RegularEvents {
class AllianceRegularEvent;
}

/// One member of the player's alliance on an alliance event's members board: place, VIP level, portrait, level,
/// name and the member's points in the event, the player's own row lit. A tap opens the member's profile.
class AllianceEventMemberLeaderBoardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceEventMemberLeaderBoardRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member,
                    const RegularEvents::AllianceRegularEvent& event);
    void BeforeHide();

private:
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_CurrentPlayer;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevelText;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_PointsText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Alliances::IAlliancePlayer> m_Data;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
