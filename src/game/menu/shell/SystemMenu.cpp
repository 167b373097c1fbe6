#include "game/menu/shell/SystemMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/errors/ServerError.h"
#include "game/start/launcher/GameLauncher.h"

namespace Kelvo {

KELVO_REGISTER(SystemMenu);

void SystemMenu::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                           Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
    m_EventAggregator = std::move(eventAggregator);
    m_Localization = std::move(localization);
}

void SystemMenu::Start() {
    m_ErrorPanel->SetActive(false);
    m_RetryButton->onClick.Add(this, &SystemMenu::Retry);
    m_CloseButton->onClick.Add(this, &SystemMenu::Close);
    ReplayKeptEvents();
    m_Subscription = m_EventAggregator->Subscribe<Tarnwick::Core::ServerError>(this, &SystemMenu::OnServerError);
}

void SystemMenu::ReplayKeptEvents() {
    // The launcher lives in the core scene, which loads this one.
    auto launcherObject = Engine::GameObject::Find("Launcher");
    auto launcher = launcherObject ? launcherObject->GetComponent<GameLauncher>() : Engine::Ref<GameLauncher>();
    if (!launcher) return;
    if (const auto& kept = launcher->loadingEventsList())
        for (const auto& event : *kept)
            if (auto error = event.As<Tarnwick::Core::ServerError>()) OnServerError(error);
    launcher->ClearLoadingEvents();
}

void SystemMenu::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    // An information error ends its request at once and asks nothing.
    if (error->isInfoError()) return;
    m_Errors.push_back(error);
    if (m_Errors.size() == 1) ShowNext();
}

void SystemMenu::ShowNext() {
    if (m_Errors.empty()) {
        m_ErrorPanel->SetActive(false);
        return;
    }
    const auto& error = m_Errors.front();
    m_ErrorText->SetText(m_Localization->Localize(error->error()));
    m_RetryButton->gameObject().SetActive(error->canRetry());
    m_CloseButton->gameObject().SetActive(!error->canRetry());
    m_ErrorPanel->SetActive(true);
}

void SystemMenu::Retry() {
    if (m_Errors.empty()) return;
    auto error = m_Errors.front();
    m_Errors.pop_front();
    ShowNext();
    error->Retry();
}

void SystemMenu::Close() {
    if (m_Errors.empty()) return;
    auto error = m_Errors.front();
    m_Errors.pop_front();
    ShowNext();
    error->Cancel();
}

}  // namespace Kelvo
