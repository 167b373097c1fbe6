/*
 * Shows one hint as text on a button and turns a tap into navigation. Initialize stores the hint,
 * writes its localized text and connects the button. The tap handler selects the hint's hero, asks
 * the menu for the upgrade screen and then opens the item or hero dialog. The hero and item
 * choices travel through HeroManager, so they are set before the screen or dialog that goes with
 * them is asked for.
 */
#include "game/modes/campaign/endscreen/PowerHintGui.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReferences.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/PowerHints.h"

namespace Kelvo {

KELVO_REGISTER(PowerHintGui);

void PowerHintGui::Describe(Engine::Type<PowerHintGui>& type) {
    type.Name("Kelvo::PowerHintGui")
        .Base<Engine::Component>()
        .Field("m_Button", &PowerHintGui::m_Button)
        .Field("m_Text", &PowerHintGui::m_Text);
}

void PowerHintGui::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                             Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                             Engine::Optional<Engine::Ref<Menu>> menu) {
    m_Localization = std::move(localization);
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    m_Menu = std::move(menu.value);
    // Without a menu both dialog references stay null, and ShowHintedDialog then opens nothing.
    if (!m_Menu) return;
    m_HeroDetailDialog = m_Menu->Reference<HeroDetailDialog>();
    m_ItemDetailDialog = m_Menu->Reference<ItemDetailDialog>();
}

void PowerHintGui::Initialize(Engine::Ref<PowerHint> hintData) {
    m_HintData = std::move(hintData);
    if (m_Text && m_Localization && m_HintData) m_Text->SetText(m_Localization->Localize(m_HintData->localizationId()));
    // The flag lets Initialize run again with another hint without connecting a second handler,
    // which would handle one tap twice.
    if (!m_ConnectedEvents && m_Button) {
        m_Button->onClick.Add(this, &PowerHintGui::OnButtonClicked);
        m_ConnectedEvents = true;
    }
}

void PowerHintGui::OnButtonClicked() {
    if (!m_HintData || !m_HintData->hero()) {
        Engine::Log::Error("Power Hint Data hero is null!");
        return;
    }
    if (m_HeroManager) m_HeroManager->SetIndexForGui(m_HintData->hero());
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::HeroUpgradeScreen");
    ShowHintedDialog();
}

// The hint's concrete type picks the dialog: an item upgrade needs its item selected first, an
// evolution uses the hero already selected by OnButtonClicked, and any other kind stops at the
// hero screen.
void PowerHintGui::ShowHintedDialog() {
    if (!m_GuiModule) return;
    if (const auto item = m_HintData.As<UpgradeItemPowerHint>()) {
        if (!item->heroItem() || !m_HeroManager || !m_ItemDetailDialog) return;
        m_HeroManager->SetSelectedItem(item->heroItem());
        if (auto dialog = m_ItemDetailDialog->Value()) m_GuiModule->ShowDialog(dialog);
    } else if (m_HintData.As<EvolveHeroPowerHint>() && m_HeroDetailDialog) {
        if (auto dialog = m_HeroDetailDialog->Value()) m_GuiModule->ShowDialog(dialog);
    }
}

void PowerHintGui::OnDisable() {
    Component::OnDisable();
    if (m_ConnectedEvents && m_Button) m_Button->onClick.Remove(this, &PowerHintGui::OnButtonClicked);
    // Clearing the flag lets the next Initialize connect the button again.
    m_ConnectedEvents = false;
}

}  // namespace Kelvo
