/*
 * Narrows the mission hero selection to heroes that have titan stamina and turns a refusal for
 * lack of it into an offer to restore it. CanTake adds the stamina test to the base test, and
 * OnRefused repeats the base test to learn which one failed. A status event from the titans
 * manager refreshes the overlay from Construct until OnDestroy.
 */
#include "game/modes/titans/gui/TitanHeroSelectOverlayGUI.h"

#include <utility>

#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/titans/gui/TitanHeroScaredDialog.h"
#include "game/modes/titans/gui/TitanOverlayHeroGui.h"

namespace Kelvo {

KELVO_REGISTER(TitanHeroSelectOverlayGUI);

void TitanHeroSelectOverlayGUI::Describe(Engine::Type<TitanHeroSelectOverlayGUI>& type) {
    type.Name("Kelvo::TitanHeroSelectOverlayGUI").Base<MissionHeroSelectOverlayGUI>();
}

// The manager is dereferenced here and in OnDestroy, so it must not be null. Without a menu
// m_ScaredDialog stays empty.
void TitanHeroSelectOverlayGUI::Construct(Engine::Ref<Alliances::TitansManager> titansManager,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_TitansManager = std::move(titansManager);
    if (menu.value) m_ScaredDialog = menu.value->Reference<TitanHeroScaredDialog>();
    // Stamina bought back while the overlay is open lights the hero's record up again.
    m_TitansManager->HeroStatusChanged.Add(this, &TitanHeroSelectOverlayGUI::OnHeroStatusChanged);
}

// With stamina 0, a hero on a raid still passes and one not on a raid fails, so a raid is not
// reported as missing stamina.
bool TitanHeroSelectOverlayGUI::HasStamina(const Hero& hero) {
    return hero.titanStamina() > 0 || hero.heroRaidStatus() == RaidStatus::OnRaid;
}

bool TitanHeroSelectOverlayGUI::CanTake(const Hero& hero) const {
    return MissionHeroSelectOverlayGUI::CanTake(hero) && HasStamina(hero);
}

void TitanHeroSelectOverlayGUI::OnRefused(const Engine::Ref<Hero>& hero) {
    // The base refusal goes first: a hero failing both tests gets the base explanation and no
    // stamina offer.
    if (!MissionHeroSelectOverlayGUI::CanTake(*hero)) return MissionHeroSelectOverlayGUI::OnRefused(hero);
    // Without a dialog reference, OfferStamina receives null.
    OfferStamina(hero, m_ScaredDialog ? m_ScaredDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr);
}

Engine::Ref<MissionOverlayHeroGui> TitanHeroSelectOverlayGUI::RentRecord() {
    return guiPool() ? guiPool()->Rent<TitanOverlayHeroGui>(nullptr).As<MissionOverlayHeroGui>()
                     : Engine::Ref<MissionOverlayHeroGui>();
}

void TitanHeroSelectOverlayGUI::OnDestroy() {
    // The handler is bound to this object, so it is removed before the base teardown.
    m_TitansManager->HeroStatusChanged.RemoveAll(this);
    MissionHeroSelectOverlayGUI::OnDestroy();
}

}  // namespace Kelvo
