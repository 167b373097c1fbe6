#include "game/menu/dialogs/ATTPromptDialogue.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/start/consent/ConsentPromptEvents.h"

namespace Kelvo {

KELVO_REGISTER(ATTPromptDialogue);

void ATTPromptDialogue::Show(Engine::Ref<ShowATTEvent> event) {
    m_Event = std::move(event);
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ATTPromptDialogue::FirstInitialize() { m_ContinueButton->onClick.Add(this, &ATTPromptDialogue::Continue); }

void ATTPromptDialogue::OnDestroy() {
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &ATTPromptDialogue::Continue);
    GUIDialog::OnDestroy();
}

void ATTPromptDialogue::Initialize() {
    if (m_ZombieImage) m_MenuTexturesLoader->SetTexture("kelvo-menu-att-zombie-1024", m_LoadedTexture, *m_ZombieImage);
}

void ATTPromptDialogue::OnDisable() {
    GUIDialog::OnDisable();
    if (m_ZombieImage && m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_ZombieImage);
}

void ATTPromptDialogue::Continue() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    if (auto request = m_Event) request->Accept();
}

}  // namespace Kelvo
