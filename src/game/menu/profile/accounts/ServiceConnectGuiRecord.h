#pragma once
#include <functional>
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
class ILoginProvider;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// One login provider's row of the accounts dialog: its icon and name, and the button that connects the account
/// to it, or the label that says it is connected.
class ServiceConnectGuiRecord : public Engine::Component {
public:
    using ConnectClick = std::function<void(const std::string& providerId)>;

    static void Describe(Engine::Type<ServiceConnectGuiRecord>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);

    void FirstInitialize(ConnectClick connectClick);
    void Initialize(Engine::Ref<Tarnwick::Core::ILoginProvider> provider, bool isConnected);

private:
    void OnDestroy() override;
    void OnConnectClicked();

    Engine::Ref<Engine::Image> m_ProviderIcon;
    Engine::Ref<Engine::Text> m_ProviderText;
    Engine::Ref<Engine::Button> m_ConnectButton;
    Engine::Ref<Engine::Button> m_AppleButton;
    Engine::Ref<Engine::GameObject> m_ConnectedText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::ILoginProvider> m_Provider;
    ConnectClick m_ConnectClick;
    bool m_Wired = false;
};

}  // namespace Kelvo
