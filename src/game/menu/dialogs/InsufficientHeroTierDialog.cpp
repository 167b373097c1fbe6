/*
 * Takes the player from an item slot closed by hero tier to the dialog that finds hero cards.
 * Construct gets a reference to that dialog from the menu, FirstInitialize wires the button, and a
 * click resolves the reference and switches dialogs.
 */
#include "game/menu/dialogs/InsufficientHeroTierDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shortcuts/FindHeroCardDialog.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientHeroTierDialog);

void InsufficientHeroTierDialog::Describe(Engine::Type<InsufficientHeroTierDialog>& type) {
    type.Name("Kelvo::InsufficientHeroTierDialog")
        .Base<RequirementDialog>()
        .Field("m_FindHeroCardsButton", &InsufficientHeroTierDialog::m_FindHeroCardsButton);
}

void InsufficientHeroTierDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_FindHeroCardDialog = menu.value->Reference<FindHeroCardDialog>();
}

void InsufficientHeroTierDialog::FirstInitialize() {
    RequirementDialog::FirstInitialize();
    Connect(m_FindHeroCardsButton, &InsufficientHeroTierDialog::OnFindHeroCardsClicked);
}

void InsufficientHeroTierDialog::Initialize() {
    RequirementDialog::Initialize();
    ShowIcon(kTexture);
}

// The reference is resolved at the click, not in Construct. With no menu at Construct, no dialog
// behind the reference or no GUI module, the click does nothing and this dialog stays open.
void InsufficientHeroTierDialog::OnFindHeroCardsClicked() {
    const auto dialog = m_FindHeroCardDialog ? m_FindHeroCardDialog->Value() : Engine::Ref<FindHeroCardDialog>();
    if (dialog && m_GuiModule)
        m_GuiModule->SwitchDialog(dialog.As<Tarnwick::Core::GUIDialog>(), Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

}  // namespace Kelvo
