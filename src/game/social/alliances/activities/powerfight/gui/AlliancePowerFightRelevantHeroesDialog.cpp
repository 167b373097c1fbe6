/*
 * Builds two grids of hero rows from the manager's related heroes, split by whether the player can
 * use them, together with a pack for the current hero offer. Initialize does the whole build and
 * runs again while the dialog is open, when the loading state or the offers change. Rows of both
 * grids are rented from a pool and kept in one list, which is returned before each rebuild and on
 * disable. Clicking a row passes its hero through the dialog cache to the full detail dialog.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRelevantHeroesDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/detail/HeroFullDetailDialog.h"
// Complete, as the hero pack is injected where the dialog describes it.
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/heroselect/MissionHeroSelectHeroPackGui.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRelevantHeroesEvent.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightRelevantHeroGui.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightRelevantHeroesDialog);

void AlliancePowerFightRelevantHeroesDialog::Describe(Engine::Type<AlliancePowerFightRelevantHeroesDialog>& type) {
    using D = AlliancePowerFightRelevantHeroesDialog;
    type.Name("Kelvo::AlliancePowerFightRelevantHeroesDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_UnlockedPart", &D::m_UnlockedPart)
        .Field("m_UnlockedGrid", &D::m_UnlockedGrid)
        .Field("m_NoHeroesPart", &D::m_NoHeroesPart)
        .Field("m_LockedPart", &D::m_LockedPart)
        .Field("m_LockedGrid", &D::m_LockedGrid)
        .Field("m_HeroPack", &D::m_HeroPack);
}

void AlliancePowerFightRelevantHeroesDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<DialogCache>> dialogCache, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offers,
    Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager) {
    m_Pool = std::move(pool.value);
    m_Offers = std::move(offers.value);
    m_OffersGuiManager = std::move(offersGuiManager.value);
    m_Manager = std::move(manager.value);
    m_DialogCache = std::move(dialogCache.value);
    // Just the reference is taken here; the dialog itself is asked for on a click.
    if (menu.value) m_FullDetailDialog = menu.value->Reference<HeroFullDetailDialog>();
}

AlliancePowerFightRelevantHeroesDialog::Lists AlliancePowerFightRelevantHeroesDialog::Split(
    std::vector<Engine::Ref<Hero>> heroes) {
    // Null entries must go before the sort, as the comparison and the split below both dereference
    // the heroes.
    std::erase(heroes, nullptr);
    // Equal powers keep a fixed order, by id.
    std::sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        // Heroes with powers 500, 900 and 500 come out as 900 first, then the two of 500, the
        // smaller id ahead.
        const int32_t powerA = a->totalPower(), powerB = b->totalPower();
        return powerA != powerB ? powerA > powerB : a->heroId() < b->heroId();
    });
    Lists lists;
    // A locked hero that can be unlocked now counts as owned. Appending in sorted order keeps both
    // lists strongest first, so neither needs a sort of its own.
    for (auto& hero : heroes)
        (hero->isLockedHero() && !hero->canBeUnlocked() ? lists.locked : lists.owned).push_back(std::move(hero));
    return lists;
}

void AlliancePowerFightRelevantHeroesDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    // Initialize also serves as the refresh, so the rows of the previous build go back first;
    // otherwise they would stay beside the new ones.
    ClearRecords();
    if (!m_Manager) return;
    // Remembers the loading state this build was made under, for OnLoadingChanged to compare with.
    m_WasLoading = m_Manager->dataLoading();
    const Lists lists = Split(m_Manager->GetRelatedHeroes());
    // The hero offers look for a hero the player could use here.
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<PowerFightRelevantHeroesEvent>(lists.owned));
    // Comes after the event, so that an offer chosen in response to it can already be picked up
    // here.
    ShowHeroPack();
    // The unlocked part and the no-heroes part exclude each other; the locked part depends on its
    // own list alone.
    m_UnlockedPart->SetActive(!lists.owned.empty());
    m_NoHeroesPart->SetActive(lists.owned.empty());
    m_LockedPart->SetActive(!lists.locked.empty());
    Fill(*m_UnlockedGrid, lists.owned);
    Fill(*m_LockedGrid, lists.locked);
}

void AlliancePowerFightRelevantHeroesDialog::Fill(Engine::RectTransform& grid,
                                                  const std::vector<Engine::Ref<Hero>>& heroes) {
    if (!m_Pool) return;
    for (const auto& hero : heroes) {
        auto record = m_Pool->Rent<PowerFightRelevantHeroGui>(&grid.transform());
        // If the pool yields no row, filling stops; the rows rented so far stay in the grid and in
        // m_Records.
        if (!record) return;
        record->InitializeHero(hero, [this](const Engine::Ref<Hero>& chosen) { OnSelectHeroClick(chosen); });
        // Both grids share this list, so a single ClearRecords returns the rows of either.
        m_Records.push_back(std::move(record));
    }
}

void AlliancePowerFightRelevantHeroesDialog::ShowHeroPack() {
    if (!m_HeroPack) return;
    const auto offer = m_Offers ? m_Offers->GetOfferForPowerFight() : nullptr;
    // The pack is hidden when there is no offer or no offers manager, which also removes a pack
    // whose offer ended while the dialog was open.
    m_HeroPack->gameObject().SetActive(static_cast<bool>(offer));
    if (offer) m_HeroPack->Initialize(offer, offer->hero());
}

void AlliancePowerFightRelevantHeroesDialog::ClearRecords() {
    if (m_Pool) m_Pool->ReturnItems(m_Records);
}

void AlliancePowerFightRelevantHeroesDialog::OnSelectHeroClick(const Engine::Ref<Hero>& hero) {
    const auto dialog = m_FullDetailDialog ? m_FullDetailDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_GuiModule) return;
    // The hero and the button flag are put in the cache before the dialog is shown, because
    // ShowDialog is given no hero.
    m_DialogCache->SetFullDetailHero(hero);
    m_DialogCache->SetFullDetailHeroButton(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AlliancePowerFightRelevantHeroesDialog::OnLoadingChanged(bool loading) {
    // A notification that repeats the state of the last build is ignored, which spares returning
    // and renting all rows for nothing.
    if (loading != m_WasLoading) Initialize();
}

void AlliancePowerFightRelevantHeroesDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Manager)
        m_LoadingSubscription =
            m_Manager->isDataLoading().Subscribe([this](const bool& loading) { OnLoadingChanged(loading); });
    // A hero pack offered or taken while the list is open changes what it shows.
    if (m_OffersGuiManager)
        m_OffersGuiManager->OffersChanged.Add(this, &AlliancePowerFightRelevantHeroesDialog::Initialize);
}

void AlliancePowerFightRelevantHeroesDialog::DisconnectEvents() {
    // Undoes ConnectEvents in reverse order, with the base class last. Both handlers use this
    // dialog, so they must not outlive its connected time.
    if (m_OffersGuiManager)
        m_OffersGuiManager->OffersChanged.Remove(this, &AlliancePowerFightRelevantHeroesDialog::Initialize);
    m_LoadingSubscription.Dispose();
    AllianceActivityDialog::DisconnectEvents();
}

void AlliancePowerFightRelevantHeroesDialog::OnDisable() {
    // The rows return to the pool while the dialog is hidden; the next Initialize rents new ones.
    ClearRecords();
    AllianceActivityDialog::OnDisable();
}

}  // namespace Kelvo
