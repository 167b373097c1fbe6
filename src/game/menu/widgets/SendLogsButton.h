#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class IGetDataServerAction;
class LogModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerManager;

/// Uploads the log file for support and shows the id the server gave it. Sends from all buttons are spaced
/// seven seconds apart.
class SendLogsButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SendLogsButton>& type) {
        type.Name("Kelvo::SendLogsButton")
            .Base<Engine::Component>()
            .Field("m_Button", &SendLogsButton::m_Button)
            .Field("m_ButtonText", &SendLogsButton::m_ButtonText);
    }
    static constexpr double SendLimiter = 7.0;

    void Construct(Engine::Ref<Tarnwick::Core::LogModule> logModule,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void Evaluate();
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { Evaluate(); }
    void OnPressed() { SendAsync().Forget(); }
    Engine::Task<> SendAsync();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_ButtonText;
    Engine::Ref<Tarnwick::Core::LogModule> m_LogModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::DisposableBag m_Disposables;
    /// When the latest send was scheduled, for every button.
    static double s_LastSendTime;
};

}  // namespace Kelvo
