/*
 * Shows the team's power against the required power, both read from the dialog cache on each
 * initialisation, and offers a jump to the heroes worth upgrading. Whoever opens the dialog has to
 * put the two power values and the hero list into that cache beforehand. The jump is a static
 * method, so it can also run without an instance of this dialog.
 */
#include "game/menu/dialogs/NotEnoughPowerDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shell/ScreenCache.h"

namespace Kelvo {

KELVO_REGISTER(NotEnoughPowerDialog);

using Tarnwick::Core::NumberFormatting;

void NotEnoughPowerDialog::Describe(Engine::Type<NotEnoughPowerDialog>& type) {
    type.Name("Kelvo::NotEnoughPowerDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_PowerAmountText", &NotEnoughPowerDialog::m_PowerAmountText)
        .Field("m_UpgradeHeroesButton", &NotEnoughPowerDialog::m_UpgradeHeroesButton)
        .Field("m_CloseButton", &NotEnoughPowerDialog::m_CloseButton);
}

// The screen cache and the menu are optional and may end up as empty references, which is why the
// upgrade path hands them on as pointers that can be null.
void NotEnoughPowerDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                     Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                                     Engine::Optional<Engine::Ref<Menu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_ScreenCache = std::move(screenCache.value);
    m_Menu = std::move(menu.value);
}

void NotEnoughPowerDialog::ShowHeroesToUpgrade(const std::vector<Engine::Ref<Hero>>& heroes, ScreenCache* screenCache,
                                               DialogCache& dialogCache, Menu* menu) {
    // The highlight is set before the screen is asked for, so it is already in place when the hero
    // list opens.
    if (screenCache) screenCache->SetHighlightHeroes(&heroes);
    if (menu) menu->ShowScreenNamed("Kelvo::HeroSelectScreen");
    dialogCache.HideAllUnImportantDialogues();
}

void NotEnoughPowerDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The exchange returns the old flag and sets it in one step: the first call gets false and
    // connects, a later one gets true and leaves, so no handler is added twice.
    if (std::exchange(m_ButtonsConnected, true)) return;
    if (m_UpgradeHeroesButton) m_UpgradeHeroesButton->onClick.Add(this, &NotEnoughPowerDialog::OnUpgradeHeroesClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &NotEnoughPowerDialog::OnCloseClicked);
}

void NotEnoughPowerDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_DialogCache || !m_PowerAmountText || !localization) return;
    // The team's power is the first argument and the required power the second: 1200 and 1500 fill
    // the format in that order.
    m_PowerAmountText->SetText(localization->LocalizeFormat(
        "ID_PowerXOutOfY", {NumberFormatting::Format(m_DialogCache->teamPowerValue()),
                            NumberFormatting::Format(m_DialogCache->notEnoughPowerDialogRequiredPower())}));
}

void NotEnoughPowerDialog::OnUpgradeHeroesClicked() {
    if (!m_DialogCache) return;
    // A copy: the dialog cache's list is emptied when the mission dialog underneath goes away.
    const std::vector<Engine::Ref<Hero>> heroes = m_DialogCache->upgradeHeroesList();
    ShowHeroesToUpgrade(heroes, m_ScreenCache.get(), *m_DialogCache, m_Menu.get());
}

void NotEnoughPowerDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<NotEnoughPowerDialog>(this));
}

void NotEnoughPowerDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    if (!m_ButtonsConnected) return;
    if (m_UpgradeHeroesButton) m_UpgradeHeroesButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
