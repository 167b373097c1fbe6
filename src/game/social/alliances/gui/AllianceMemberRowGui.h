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

/// What every ranked list of an alliance's members shows of a member: place, VIP level, portrait, level and name,
/// the player's own row lit; a tap opens the member's profile. The list's own figures sit beside it.
class AllianceMemberRowGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceMemberRowGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(int32_t position, Engine::Ref<Alliances::IAlliancePlayer> player);
    void BeforeHide();

private:
    void OnDestroy() override { BeforeHide(); }
    void OnClick();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_CurrentPlayer;
    Engine::Ref<Engine::Text> m_PositionText;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerLevelText;
    Engine::Ref<Engine::Text> m_NameText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Alliances::IAlliancePlayer> m_Player;
    bool m_Connected = false;
};

}  // namespace Kelvo
