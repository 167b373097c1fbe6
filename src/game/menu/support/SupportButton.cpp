/*
 * Turns a press into one cancellable opening of the support desk and keeps the button locked
 * meanwhile. OnClicked locks it and starts Open as a detached task; Restore unlocks it, called by
 * Open when the desk is done or by OnDisable when the component is disabled first. A value in
 * m_TokenSource marks an opening under way, which is how OnDisable knows there is one to cancel.
 */
#include "game/menu/support/SupportButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/support/HelpShiftManager.h"

namespace Kelvo::HelpShift {

KELVO_REGISTER(SupportButton);

void SupportButton::Construct(Engine::Ref<HelpShiftManager> helpShiftManager) {
    m_HelpShiftManager = std::move(helpShiftManager);
}

void SupportButton::Awake() {
    if (m_Button) m_Button->onClick.Add(this, &SupportButton::OnClicked);
    if (m_Loading) m_Loading->SetActive(false);
}

void SupportButton::OnClicked() {
    if (m_Button) m_Button->SetInteractable(false);
    if (m_Loading) m_Loading->SetActive(true);
    // Cancels an opening still under way, so that its Open leaves the button to the new one.
    if (m_TokenSource) m_TokenSource->Cancel();
    m_TokenSource.emplace();
    Open(m_TokenSource->Token()).Forget();
}

Engine::Task<> SupportButton::Open(Engine::CancellationToken token) {
    try {
        co_await m_HelpShiftManager->SupportClick(token);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The support desk could not open: {}", error.what());
    }
    // A cancelled opening was given back by whoever cancelled it.
    if (!token.IsCancellationRequested()) Restore();
}

void SupportButton::Restore() {
    m_TokenSource.reset();
    if (m_Button) m_Button->SetInteractable(true);
    if (m_Loading) m_Loading->SetActive(false);
}

void SupportButton::OnDisable() {
    if (!m_TokenSource) return;
    m_TokenSource->Cancel();
    Restore();
}

void SupportButton::OnDestroy() {
    if (m_Button) m_Button->onClick.Remove(this, &SupportButton::OnClicked);
}

}  // namespace Kelvo::HelpShift
