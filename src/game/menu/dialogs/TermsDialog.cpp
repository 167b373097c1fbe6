/*
 * Watches the first touch on each update and, when the finger lifts over a link in the text, opens
 * the page that belongs to that link.
 */
#include "game/menu/dialogs/TermsDialog.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "game/start/links/ExternalWebLinks.h"

namespace Kelvo {

KELVO_REGISTER(TermsDialog);

void TermsDialog::Update() {
    if (Engine::InputSystem::touchCount() < 1) return;
    const Engine::Touch& touch = Engine::InputSystem::GetTouch(0);
    // Acting on the lift alone keeps a held finger from opening the page on every frame.
    if (touch.phase != Engine::TouchPhase::Ended) return;
    const std::string link = m_Text->LinkAt(touch.position);
    if (link.empty()) return;
    Engine::Log::Info("Clicked on {}", link);
    OpenLink(link);
}

void TermsDialog::OpenLink(const std::string& linkId) {
    const std::string page = ExternalWebLinks::TermsDialogLink(linkId);
    if (!page.empty()) Engine::Device::OpenUrl(page);
}

}  // namespace Kelvo
