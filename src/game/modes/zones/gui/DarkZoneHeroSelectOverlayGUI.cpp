/*
 * Narrows the shared hero selection to heroes with dark-zone stamina. ShowForSlot opens the list
 * with a filter for the slot's type, CanTake adds the stamina test to the base rule, and OnRefused
 * turns a hero who fails only that test over to the stamina offer. Records borrow a stamina row
 * from the GUI pool while shown. A status subscription, made at the first opening and dropped in
 * OnDestroy, refreshes the list when a hero's state changes.
 */
#include "game/modes/zones/gui/DarkZoneHeroSelectOverlayGUI.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/gui/DarkZoneStaminaGui.h"
#include "game/modes/zones/gui/DarkZoneTiredDialog.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneHeroSelectOverlayGUI);

void DarkZoneHeroSelectOverlayGUI::Describe(Engine::Type<DarkZoneHeroSelectOverlayGUI>& type) {
    type.Name("Kelvo::DarkZoneHeroSelectOverlayGUI").Base<MissionHeroSelectOverlayGUI>();
}

// The menu is optional: without it m_TiredDialog stays null, and OnRefused then passes a null
// dialog to OfferStamina.
void DarkZoneHeroSelectOverlayGUI::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DarkZoneManager = std::move(darkZoneManager);
    if (menu.value) m_TiredDialog = menu.value->Reference<DarkZoneTiredDialog>();
}

// The exchange sets the flag and yields its old value, so only the first opening subscribes.
// Subscribing at each opening would run Refresh several times per change.
void DarkZoneHeroSelectOverlayGUI::ShowForSlot(int slotIndex, WeaponType slotType, Engine::Ref<IMission> mission,
                                               std::vector<Engine::Ref<Hero>> team,
                                               Engine::Ref<Offers::HeroOffer> heroOffer) {
    // A motivation while the overlay is open lights the hero's record up again.
    if (!std::exchange(m_StatusConnected, true))
        m_DarkZoneManager->data()->HeroStatusChanged.Add(this, &DarkZoneHeroSelectOverlayGUI::OnHeroStatusChanged);
    // The filter captures the slot's type by value, so it stays valid after this method has
    // returned.
    Show(
        slotIndex, [slotType](const Hero& hero) { return ZoneTeamSlots::FitsSlot(hero, slotType); }, std::move(mission),
        std::move(team), GameModesGui::GameMode::DarkZone, std::move(heroOffer));
}

// Unlimited stamina is tested before the count, so a hero with 0 points passes with it and fails
// without it.
bool DarkZoneHeroSelectOverlayGUI::HasStamina(const Hero& hero) {
    return hero.hasUnlimitedDarkZoneStamina() || hero.darkZoneStamina() > 0;
}

bool DarkZoneHeroSelectOverlayGUI::CanTake(const Hero& hero) const {
    return MissionHeroSelectOverlayGUI::CanTake(hero) && HasStamina(hero);
}

// A hero can fail both rules. The base rule is tested first, so stamina is offered only where it
// is the one thing lacking.
void DarkZoneHeroSelectOverlayGUI::OnRefused(const Engine::Ref<Hero>& hero) {
    if (!MissionHeroSelectOverlayGUI::CanTake(*hero)) return MissionHeroSelectOverlayGUI::OnRefused(hero);
    OfferStamina(hero, m_TiredDialog ? m_TiredDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr);
}

// Without a GUI pool, or when the pool has no row to rent, the record simply shows no stamina.
void DarkZoneHeroSelectOverlayGUI::OnRecordShown(MissionOverlayHeroGui& record, const Engine::Ref<Hero>& hero) {
    if (!guiPool()) return;
    if (const auto stamina = m_RecordStamina.Rent(*guiPool(), record, kStaminaRowY)) stamina->Initialize(hero);
}

void DarkZoneHeroSelectOverlayGUI::OnRecordHidden(MissionOverlayHeroGui& record) {
    if (guiPool()) m_RecordStamina.Return(*guiPool(), record);
}

// The flag also tells whether there is anything to disconnect: an overlay that was never opened
// does not touch the manager here.
void DarkZoneHeroSelectOverlayGUI::OnDestroy() {
    if (std::exchange(m_StatusConnected, false)) m_DarkZoneManager->data()->HeroStatusChanged.RemoveAll(this);
    MissionHeroSelectOverlayGUI::OnDestroy();
}

}  // namespace Kelvo
