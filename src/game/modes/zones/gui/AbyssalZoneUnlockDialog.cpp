/*
 * Closes a dialog from either of two buttons, with the main one also moving on to another screen,
 * and records in the dark zone's data that the notice has appeared. Construct has to run first,
 * since Initialize and the main button's handler use its managers without a check. The menu and
 * the sounds are optional: lacking them costs the jump to the screen or the sound, and the rest
 * still works.
 */
#include "game/modes/zones/gui/AbyssalZoneUnlockDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/Menu.h"
#include "game/model/heroes/HeroManager.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneScreen.h"

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneUnlockDialog);

void AbyssalZoneUnlockDialog::Describe(Engine::Type<AbyssalZoneUnlockDialog>& type) {
    type.Name("Kelvo::AbyssalZoneUnlockDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_BottomButton", &AbyssalZoneUnlockDialog::m_BottomButton)
        .Field("m_CloseButton", &AbyssalZoneUnlockDialog::m_CloseButton)
        .Field("m_ShowSound", &AbyssalZoneUnlockDialog::m_ShowSound);
}

void AbyssalZoneUnlockDialog::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                        Engine::Ref<SelectAbyssalZoneManager> selection,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_Selection = std::move(selection);
    // Only the reference is kept here; its Value() is asked for on the tap, and a null at either
    // step means no screen is shown.
    if (menu.value) m_AbyssalZoneScreen = menu.value->Reference<AbyssalZoneScreen>();
    m_Sounds = std::move(sounds.value);
}

void AbyssalZoneUnlockDialog::Show() {
    GUIDialog::Show();
    if (m_Sounds && m_ShowSound) m_Sounds->PlayMenuSound(m_ShowSound, false, 0);
}

void AbyssalZoneUnlockDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Listeners are added once for the object's life. A second pass would add them again, and one
    // tap would then run its handler twice.
    if (m_Connected) return;
    if (m_BottomButton) m_BottomButton->onClick.Add(this, &AbyssalZoneUnlockDialog::OnBottomClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &AbyssalZoneUnlockDialog::OnCloseClicked);
    m_Connected = true;
}

void AbyssalZoneUnlockDialog::Initialize() {
    GUIDialog::Initialize();
    // Marked on the first showing only, so that a later one sends nothing.
    const auto& data = m_DarkZoneManager->data();
    if (!data->wasAbyssalZoneUnlockShown()) data->AbyssalZoneUnlockShown();
}

void AbyssalZoneUnlockDialog::OnBottomClicked() {
    OnCloseClicked();
    // The stage is chosen before the screen is shown, so that the screen opens with the selection
    // already made.
    m_Selection->SetActualAbyssalZoneStage();
    if (const auto screen = m_AbyssalZoneScreen ? m_AbyssalZoneScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen);
}

void AbyssalZoneUnlockDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AbyssalZoneUnlockDialog::OnDestroy() {
    // Removal goes by owner, so no button is left holding a call into a destroyed dialog.
    for (const auto& button : {m_BottomButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
