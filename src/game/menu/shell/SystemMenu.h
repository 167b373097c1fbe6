#pragma once
#include <deque>

#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class LocalizationModule;
class ServerError;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The menu shell's layer above every scene. For now it shows the server's errors, one at a time, with their
/// retry and close choices, also those published before it existed, which the launcher kept.
// TODO(menu): the download questions, the terms and tracking prompts and the rest of the shell.
class SystemMenu : public Engine::Component {
public:
    static void Describe(Engine::Type<SystemMenu>& type) {
        type.Name("Kelvo::SystemMenu")
            .Base<Engine::Component>()
            .Field("errorPanel", &SystemMenu::m_ErrorPanel)
            .Field("errorText", &SystemMenu::m_ErrorText)
            .Field("retryButton", &SystemMenu::m_RetryButton)
            .Field("closeButton", &SystemMenu::m_CloseButton);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization);

private:
    void Start() override;
    void OnDestroy() override { m_Subscription.Dispose(); }
    void ReplayKeptEvents();
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    void ShowNext();
    void Retry();
    void Close();

    Engine::Ref<Engine::GameObject> m_ErrorPanel;
    Engine::Ref<Engine::Text> m_ErrorText;
    Engine::Ref<Engine::Button> m_RetryButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Disposable m_Subscription;
    std::deque<Engine::Ref<Tarnwick::Core::ServerError>> m_Errors;
};

}  // namespace Kelvo
