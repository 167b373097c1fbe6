#include "game/menu/dialogs/TermsDialog.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/start/consent/ConsentPromptEvents.h"
#include "game/start/links/ExternalWebLinks.h"

namespace Kelvo {

KELVO_REGISTER(TermsDialog);

void TermsDialog::Show(Engine::Ref<ShowTermsEvent> termsEvent) {
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    m_ShowTermsEventEvent = std::move(termsEvent);
}

void TermsDialog::FirstInitialize() { m_AcceptButton->onClick.Add(this, &TermsDialog::Accept); }

void TermsDialog::OnDestroy() {
    if (m_AcceptButton) m_AcceptButton->onClick.Remove(this, &TermsDialog::Accept);
    GUIDialog::OnDestroy();
}

void TermsDialog::Initialize() {
    if (m_ZombieImage) m_MenuTexturesLoader->SetTexture("kelvo-menu-zombie-1024", m_LoadedTexture, *m_ZombieImage);
}

void TermsDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_ZombieImage && m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_ZombieImage);
}

void TermsDialog::Update() {
    if (Engine::InputSystem::touchCount() < 1) return;
    const Engine::Touch& touch = Engine::InputSystem::GetTouch(0);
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

void TermsDialog::Accept() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    if (auto request = m_ShowTermsEventEvent) request->Accept();
}

}  // namespace Kelvo
