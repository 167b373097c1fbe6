/*
 * Runs a button that creates a log file, uploads it and reports the outcome in its own label.
 * Evaluate decides whether the button is shown and hooks up the press; it runs on enable and again
 * when loaded data is announced. A press starts SendAsync, which waits for its turn, creates the
 * file, sends the request and shows an id or a failure. The turn is kept in a static time that the
 * buttons share.
 */
#include "game/menu/widgets/SendLogsButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/log/LogModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "framework/server/requests/SendLogsAction.h"
#include "game/model/data/core/PlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(SendLogsButton);

// Seconds of real time since startup. Being static, it outlives any one button, so reopening a
// menu does not reset it.
double SendLogsButton::s_LastSendTime = 0;

void SendLogsButton::Construct(Engine::Ref<Tarnwick::Core::LogModule> logModule,
                               Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                               Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                               Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_LogModule = std::move(logModule);
    m_ServerModule = std::move(serverModule);
    m_EventAggregator = std::move(eventAggregator);
    // Null when no player manager is supplied, hence the tests before later uses; the three
    // modules above are used without one.
    m_PlayerManager = std::move(playerManager.value);
}

void SendLogsButton::OnEnable() {
    Evaluate();
    m_Disposables.Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &SendLogsButton::OnDataLoaded));
}

void SendLogsButton::OnDisable() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    m_Disposables.Clear();
}

void SendLogsButton::Evaluate() {
    const auto data = m_PlayerManager ? m_PlayerManager->data() : Engine::Ref<PlayerData>();
    // Missing data counts as permission, so only loaded data can hide the button.
    const bool maySend = !data || data->canSendLogs();
    if (!m_Button) return;
    m_Button->gameObject().SetActive(maySend);
    if (!maySend) return;
    // One press, one send: a second evaluation must not add a second handler.
    m_Button->onClick.RemoveAll(this);
    m_Button->onClick.Add(this, &SendLogsButton::OnPressed);
    if (m_ButtonText) m_ButtonText->SetText("Send Logs");
    m_Button->SetInteractable(true);
}

Engine::Task<> SendLogsButton::SendAsync() {
    if (m_ButtonText) m_ButtonText->SetText("Sending Logs");
    if (m_Button) m_Button->SetInteractable(false);
    const double now = Engine::Time::realtimeSinceStartup();
    const double wait = std::clamp(s_LastSendTime + SendLimiter - now, 0.0, SendLimiter);
    // The slot is booked before the wait, so a press on another button meanwhile counts from it.
    // With a last send at 100 and now at 103, the wait is 4 and the booked time 107.
    s_LastSendTime = now + wait;
    if (wait > 0) co_await Engine::Wait::RealSeconds(wait);
    co_await m_LogModule->CreateLogFile();
    // Before the player data arrives there is no player id to name; the upload then goes without one.
    const auto data = m_PlayerManager ? m_PlayerManager->data() : Engine::Ref<PlayerData>();
    const std::optional<std::string> playerId = data ? std::optional<std::string>(data->playerId()) : std::nullopt;
    // Held in a local because its success flag is read after the request has finished.
    auto action = Engine::New<Tarnwick::Core::SendLogsAction>(m_LogModule, playerId);
    co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action, Tarnwick::Core::ServerRequest::Priority::High));
    // Enabled before the outcome is checked, so a failed send can be tried again.
    if (m_Button) m_Button->SetInteractable(true);
    if (!action->isSuccess()) {
        if (m_ButtonText) m_ButtonText->SetText("Failed, Try again");
        co_return;
    }
    Engine::Log::Info("Send logs finished");
    if (m_ButtonText) m_ButtonText->SetText("Log Id: " + m_LogModule->logId);
}

}  // namespace Kelvo
