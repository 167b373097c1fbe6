/*
 * Shows mission results of the abyssal zone on the dark zone's end screen, changing only where
 * continue and replay lead. Construct resolves references to the abyssal screen and dialog from
 * the menu before the base takes the menu over. The quick-play variant adds no code here beyond
 * its type description and inherits both routes.
 */
#include "game/modes/zones/gui/AbyssalZoneEndScreen.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/Menu.h"
#include "game/model/heroes/HeroManager.h"

#include "engine/core/Log.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneDialog.h"
#include "game/modes/zones/gui/AbyssalZoneScreen.h"
#include "game/modes/zones/gui/DarkZoneDialog.h"
#include "game/modes/zones/gui/DarkZoneScreen.h"

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneEndScreen);
KELVO_REGISTER(AbyssalZoneQuickPlayEndScreen);

void AbyssalZoneEndScreen::Describe(Engine::Type<AbyssalZoneEndScreen>& type) {
    type.Name("Kelvo::AbyssalZoneEndScreen").Base<DarkZoneEndScreen>();
}

void AbyssalZoneQuickPlayEndScreen::Describe(Engine::Type<AbyssalZoneQuickPlayEndScreen>& type) {
    type.Name("Kelvo::AbyssalZoneQuickPlayEndScreen").Base<AbyssalZoneEndScreen>();
}

// The abyssal selection is kept here, while the regular one goes on to the base class.
void AbyssalZoneEndScreen::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                     Engine::Ref<SelectDarkZoneManager> selection,
                                     Engine::Ref<SelectAbyssalZoneManager> abyssalSelection,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_AbyssalSelection = std::move(abyssalSelection);
    if (menu.value) {
        m_AbyssalScreen = menu.value->Reference<AbyssalZoneScreen>();
        m_AbyssalDialog = menu.value->Reference<AbyssalZoneDialog>();
    }
    // This call comes last because it moves the menu away; the two references above must be taken
    // while it is still held.
    DarkZoneEndScreen::Construct(std::move(darkZoneManager), std::move(selection), std::move(menu));
}

// Null when there was no menu at construction or the reference yields no screen.
Engine::Ref<Tarnwick::Core::GUIScreen> AbyssalZoneEndScreen::ZoneScreen() const {
    if (auto screen = m_AbyssalScreen ? m_AbyssalScreen->Value() : nullptr) return screen;
    return nullptr;
}

// The mission is set before the dialog is shown, because AbyssalZoneDialog reads its mission from
// this same selection. In the other order it could open on the earlier one.
void AbyssalZoneEndScreen::ReopenMission(const Engine::Ref<DarkZoneMission>& mission) {
    m_AbyssalSelection->SetMission(mission);
    if (auto dialog = m_AbyssalDialog ? m_AbyssalDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
