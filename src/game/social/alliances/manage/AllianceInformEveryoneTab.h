#pragma once
#include <string>

#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The manage screen's message to every member, shown as a locked feature with its price: the player can neither
/// type nor send it.
class AllianceInformEveryoneTab : public Tarnwick::Core::GUIScreenTab {
public:
    static constexpr const char* kBell = "kelvo-menu-notification-bell-icon";

    static void Describe(Engine::Type<AllianceInformEveryoneTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Hide() override;

private:
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::InputField> m_MessageField;
    Engine::Ref<Engine::Text> m_MessagePlaceholderText;
    Engine::Ref<Engine::Button> m_SendButton;
    Engine::Ref<Engine::Text> m_GoldPrice;
    Engine::Ref<Engine::GameObject> m_LockIcon;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
