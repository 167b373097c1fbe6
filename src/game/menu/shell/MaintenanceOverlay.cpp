/*
 * Shows the maintenance notice and lets the player ask the server again through a callback given
 * by the caller. Store keeps the callback and the filtered link for both entries: ShowOverlay then
 * goes through the GUI module, while UpdateData runs Initialize itself because the overlay is
 * already up. A tap on try-again runs the callback, hides the button and sets a deadline; Update
 * brings the button back once that has passed.
 */
#include "game/menu/shell/MaintenanceOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/shell/WaitingGui.h"

namespace Kelvo {

KELVO_REGISTER(MaintenanceOverlay);

void MaintenanceOverlay::Describe(Engine::Type<MaintenanceOverlay>& type) {
    type.Name("Kelvo::MaintenanceOverlay")
        .Base<Tarnwick::Core::GUIOverlay>()
        .Field("m_WaitingGui", &MaintenanceOverlay::m_WaitingGui)
        .Field("m_MoreInfoButton", &MaintenanceOverlay::m_MoreInfoButton)
        .Field("m_TryAgainButton", &MaintenanceOverlay::m_TryAgainButton);
}

std::string MaintenanceOverlay::WebPageOrNothing(const std::string& url) {
    if (url.empty() || Engine::Device::IsWebUrl(url)) return url;
    // The address comes from the server's reply: something other than a web page is never handed to the system.
    Engine::Log::Warning("#Maintenance# Ignored the more-info link \"{}\": not an http or https address", url);
    return {};
}

void MaintenanceOverlay::ShowOverlay(std::function<void()> tryAgain, std::string customUrl) {
    Store(std::move(tryAgain), std::move(customUrl));
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MaintenanceOverlay::UpdateData(std::function<void()> tryAgain, std::string customUrl) {
    Store(std::move(tryAgain), std::move(customUrl));
    Initialize();
}

void MaintenanceOverlay::Store(std::function<void()> tryAgain, std::string customUrl) {
    m_TryAgainAction = std::move(tryAgain);
    m_Url = WebPageOrNothing(customUrl);
}

void MaintenanceOverlay::FirstInitialize() {
    m_TryAgainButton->onClick.Add(this, &MaintenanceOverlay::TryAgain);
    m_MoreInfoButton->onClick.Add(this, &MaintenanceOverlay::MoreInfo);
}

void MaintenanceOverlay::OnDestroy() {
    if (m_TryAgainButton) m_TryAgainButton->onClick.Remove(this, &MaintenanceOverlay::TryAgain);
    if (m_MoreInfoButton) m_MoreInfoButton->onClick.Remove(this, &MaintenanceOverlay::MoreInfo);
    GUIOverlay::OnDestroy();
}

void MaintenanceOverlay::Show() {
    // -1 means that no rest is running, so a deadline left from an earlier show cannot act in this
    // one.
    m_ShowTryAgain = -1;
    // A button hidden by a tap before the last hide would otherwise stay hidden, leaving no way to ask again.
    m_TryAgainButton->gameObject().SetActive(true);
    GUIOverlay::Show();
}

void MaintenanceOverlay::Initialize() {
    m_WaitingGui->Initialize(true);
    m_MoreInfoButton->gameObject().SetActive(!m_Url.empty());
}

void MaintenanceOverlay::TryAgain() {
    if (m_TryAgainAction) {
        // Called through a copy: the callback may lead to UpdateData or OnDisable, which replace
        // or clear m_TryAgainAction while it is still running.
        auto action = m_TryAgainAction;
        action();
    }
    // Counted in real time from the end of the callback: 100 s here brings the button back in the
    // first Update after 130 s.
    m_ShowTryAgain = Engine::Time::realtimeSinceStartup() + SHOW_AFTER;
    m_TryAgainButton->gameObject().SetActive(false);
}

void MaintenanceOverlay::MoreInfo() {
    if (!m_Url.empty()) Engine::Device::OpenUrl(m_Url);
}

void MaintenanceOverlay::Update() {
    if (m_ShowTryAgain > 0 && m_ShowTryAgain < Engine::Time::realtimeSinceStartup() &&
        !m_TryAgainButton->gameObject().activeSelf()) {
        m_ShowTryAgain = -1;
        m_TryAgainButton->gameObject().SetActive(true);
    }
}

void MaintenanceOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    if (m_WaitingGui) m_WaitingGui->Initialize(false);
    // Lets go of whatever the callback captured; the next show brings its own.
    m_TryAgainAction = nullptr;
}

}  // namespace Kelvo
