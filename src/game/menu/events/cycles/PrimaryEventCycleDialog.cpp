/*
 * Runs the faction month's dialog: on each show it reads the current cycle, writes the texts,
 * builds an ordered hero list and lets a pooled grid ask for rows by index into that list. The
 * hint buttons put what the next dialog needs into the shared dialog cache and then switch to it,
 * while a hero click leaves the dialogs for the upgrade screen. The first show in a cycle also
 * publishes an event and saves a mark. OnDisable empties the grid and releases textures, so every
 * show starts again from Initialize.
 */
#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/store/IStoreData.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventsScreen.h"
#include "game/menu/events/cycles/EventFactionPresentationGui.h"
#include "game/menu/events/cycles/PrimaryEventCycleHeroRecord.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreen.h"
#include "game/menu/rewards/UseSpecialDialog.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(PrimaryEventCycleDialog);

namespace {

using Heroes = std::vector<Engine::Ref<Hero>>;

// Sorts in place from the highest tier to the lowest, so tiers 2, 5, 3 become 5, 3, 2. The member
// pointer lets the caller choose between the start tier and the current tier. The elements are
// dereferenced, so the list must hold no null heroes; CreateHeroData filters them out. std::sort
// is not stable, so heroes of equal tier may come out in either order.
void SortByTier(Heroes& heroes, int32_t (Hero::*tier)() const) {
    std::sort(heroes.begin(), heroes.end(), [tier](const Engine::Ref<Hero>& a, const Engine::Ref<Hero>& b) {
        return ((*a).*tier)() > ((*b).*tier)();
    });
}

void ShowIcon(const Engine::Ref<Engine::Image>& icon, const std::string& sprite) {
    if (icon) icon->SetSprite(sprite);
}

}  // namespace

void PrimaryEventCycleDialog::Describe(Engine::Type<PrimaryEventCycleDialog>& type) {
    using D = PrimaryEventCycleDialog;
    type.Name("Kelvo::PrimaryEventCycleDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &D::m_Title)
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_EventFactionPresentationGui", &D::m_EventFactionPresentationGui)
        .Field("m_TopHint1", &D::m_TopHint1)
        .Field("m_TopHint2", &D::m_TopHint2)
        .Field("m_TopHint3", &D::m_TopHint3)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_BottomHint1", &D::m_BottomHint1)
        .Field("m_BottomHint2", &D::m_BottomHint2)
        .Field("m_BottomHint3", &D::m_BottomHint3)
        .Field("m_BottomHint4", &D::m_BottomHint4)
        .Field("m_ButtonHint1", &D::m_ButtonHint1)
        .Field("m_ButtonHint2", &D::m_ButtonHint2)
        .Field("m_ButtonHint3", &D::m_ButtonHint3)
        .Field("m_ButtonHint4", &D::m_ButtonHint4)
        .Field("m_FactionIconHint2", &D::m_FactionIconHint2)
        .Field("m_FactionIconHint3", &D::m_FactionIconHint3)
        .Field("m_FactionIconHint4", &D::m_FactionIconHint4)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void PrimaryEventCycleDialog::Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                        Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                        Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                        Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                                        Engine::Optional<Engine::Ref<Wallet>> wallet,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_HeroManager = std::move(heroManager.value);
    m_Pool = std::move(pool.value);
    m_DialogCache = std::move(dialogCache.value);
    m_CratesManager = std::move(cratesManager.value);
    m_Wallet = std::move(wallet.value);
    // Without a menu the five references below stay null. The hint and hero handlers test them, so
    // those clicks open nothing.
    if (!menu.value) return;
    m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
    m_EventsScreen = menu.value->Reference<EventsScreen>();
    m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
    m_StoreDialog = menu.value->Reference<StoreDialog>();
    m_UseSpecialDialog = menu.value->Reference<UseSpecialDialog>();
}

void PrimaryEventCycleDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // These connections are made once here and stay through hiding and showing; OnDestroy removes
    // them.
    m_ButtonHint1->onClick.Add(this, &PrimaryEventCycleDialog::OnButtonHint1Clicked);
    m_ButtonHint2->onClick.Add(this, &PrimaryEventCycleDialog::OnButtonHint2Clicked);
    m_ButtonHint3->onClick.Add(this, &PrimaryEventCycleDialog::OnButtonHint3Clicked);
    m_ButtonHint4->onClick.Add(this, &PrimaryEventCycleDialog::OnButtonHint4Clicked);
    m_CloseButton->onClick.Add(this, &PrimaryEventCycleDialog::OnCloseClicked);
}

void PrimaryEventCycleDialog::Initialize() {
    GUIDialog::Initialize();
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    m_PrimaryCycle = data ? data->primaryCycle() : nullptr;
    // The grid is emptied before the cycle check, so a show without a cycle does not keep rows
    // from an earlier one. It also comes before CreateHeroData replaces the list that the rows
    // were built from.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (!m_PrimaryCycle) return;
    // The forced write puts up the time at once, ahead of the first Update.
    UpdateTime(m_PrimaryCycle->timeRemaining(), true);
    if (m_EventFactionPresentationGui) m_EventFactionPresentationGui->Initialize();
    UpdateTopHints();
    // Has to come before the grid is initialized: the grid's item count is the size of m_Heroes,
    // and GetItem indexes into it.
    CreateHeroData();
    if (m_PooledGrid && !m_Heroes.empty())
        m_PooledGrid->Initialize(
            static_cast<int>(m_Heroes.size()), [this](int index) { return GetItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    UpdateBottomHints();
    // From here on the code runs only for the first show in a cycle. data cannot be null at this
    // point, because m_PrimaryCycle was taken from it and has been checked.
    if (data->primaryCycleShowed()) return;
    if (m_EventAggregator)
        m_EventAggregator->Publish(Engine::New<ShownFirstTimeFactionCycleDialogEvent>(m_PrimaryCycle->faction()));
    // Saved whether or not there is an aggregator to publish to, so a missing aggregator does not
    // make the next show count as the first again.
    data->SavePrimaryCycleShowed();
}

void PrimaryEventCycleDialog::Update() {
    if (m_PrimaryCycle) UpdateTime(m_PrimaryCycle->timeRemaining(), false);
}

void PrimaryEventCycleDialog::UpdateTime(int32_t seconds, bool forced) {
    m_EndTime.Write(m_TimeText.get(), localization.get(), seconds, forced);
}

// Needs a current cycle, which Initialize checks before calling. Without localization the texts
// stay as they were.
void PrimaryEventCycleDialog::UpdateTopHints() {
    if (!localization) return;
    const auto preset = FactionGui::GetDefinition(m_PrimaryCycle->faction());
    const std::string heroesText = localization->Localize(preset->factionHeroesLocalizationId);
    if (m_Title) m_Title->SetText(localization->Localize(preset->eventMonthLocalizationId));
    const auto newHeroes = m_PrimaryCycle->eventHeroes();
    if (m_TopHint1) {
        // Exactly two new heroes are both named. Any other non-empty count uses the single-name
        // text with the first hero, so three heroes still show one name. With none, the hint is
        // cleared, since the widget could otherwise keep the names from an earlier show.
        if (newHeroes.size() == 2)
            m_TopHint1->SetText(localization->LocalizeFormat("ID_FactionDialogTopHint1TwoHeroes",
                                                             {newHeroes[0]->name(), newHeroes[1]->name()}));
        else if (!newHeroes.empty())
            m_TopHint1->SetText(localization->LocalizeFormat("ID_FactionDialogTopHint1", {newHeroes[0]->name()}));
        else
            m_TopHint1->SetText("");
    }
    if (m_TopHint2) m_TopHint2->SetText(localization->LocalizeFormat("ID_FactionDialogTopHint2", {heroesText}));
    if (m_TopHint3) m_TopHint3->SetText(localization->LocalizeFormat("ID_FactionDialogTopHint3", {heroesText}));
}

// Builds the grid order from the heroes of the month's faction. With new heroes N1 and N2,
// unlocked heroes of tiers 6 and 4, and one locked hero of start tier 3, the others become 6, 4, 3
// and the result is N1, 6, N2, 4, 3. Without a hero manager the list stays empty, and Initialize
// then leaves the grid empty.
void PrimaryEventCycleDialog::CreateHeroData() {
    m_Heroes.clear();
    if (!m_HeroManager) return;
    Heroes newHeroes, locked, unlocked;
    const Faction faction = m_PrimaryCycle->faction();
    for (const auto& hero : m_HeroManager->heroes()) {
        if (!hero || hero->faction() != faction) continue;
        // The test for new heroes comes first, so a new hero that is still locked is counted as
        // new and takes one of the front places instead of going to the locked group at the end.
        if (m_PrimaryCycle->IsHeroNew(hero->heroId()))
            newHeroes.push_back(hero);
        else if (hero->isLockedHero())
            locked.push_back(hero);
        else
            unlocked.push_back(hero);
    }
    SortByTier(newHeroes, &Hero::startTier);
    SortByTier(locked, &Hero::startTier);
    // Unlocked heroes are ranked by the tier they have now, whereas the new and the locked ones
    // are ranked by their start tier.
    SortByTier(unlocked, &Hero::tier);
    // Appended after both sorts, so every locked hero follows the unlocked ones, even one with a
    // higher start tier.
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    m_Heroes = InterleaveNewHeroes(newHeroes, std::move(unlocked));
}

// Needs a current cycle, like UpdateTopHints. The faction's own words are localized first and then
// placed into the hint formats, which are localized themselves.
void PrimaryEventCycleDialog::UpdateBottomHints() {
    if (!localization) return;
    const auto preset = FactionGui::GetDefinition(m_PrimaryCycle->faction());
    const auto text = [this](const std::string& id) { return localization->Localize(id); };
    const std::string heroes = text(preset->factionHeroesLocalizationId);
    if (m_BottomHint1)
        m_BottomHint1->SetText(localization->LocalizeFormat("ID_CompeteWithOtherPlayersInX",
                                                            {text(preset->factionRelatedEventsLocalizationId)}));
    if (m_BottomHint2)
        m_BottomHint2->SetText(localization->LocalizeFormat("ID_CollectXAndSpendThemOnY",
                                                            {text(preset->eventTokenLocalizationId), heroes}));
    if (m_BottomHint3)
        m_BottomHint3->SetText(
            localization->LocalizeFormat("ID_GetAllThatYouNeedInUniqueX", {text(preset->factionStoreLocalizationId)}));
    if (m_BottomHint4)
        m_BottomHint4->SetText(
            localization->LocalizeFormat("ID_OpenXToGetAllTheY", {text(preset->factionCratesLocalizationId), heroes}));
    // The card atlas's faction grounds are clear; the faction's own icon marks the hints.
    for (const auto& icon : {m_FactionIconHint2, m_FactionIconHint3, m_FactionIconHint4})
        ShowIcon(icon, preset->iconSpriteName);
}

// Called by the grid for one row. An index outside the hero list, a missing pool or grid, or a
// failed rent gives an empty reference. The row is rented under the grid's transform and
// initialized at once, which replaces the hero and the callback it may hold from earlier use.
Engine::Ref<Engine::GameObject> PrimaryEventCycleDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Heroes.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<PrimaryEventCycleHeroRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(m_Heroes[static_cast<size_t>(index)],
                       [this](const Engine::Ref<Hero>& hero) { OnHeroClicked(hero); });
    // The grid deals in game objects, so the row is handed over as one; FreeItem gets the same
    // kind of object back.
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void PrimaryEventCycleDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // The type has to match the one rented in GetItem.
    if (m_Pool) m_Pool->ReturnItem<PrimaryEventCycleHeroRecord>(item);
}

// Replaces this dialog with the given one. A null dialog or a missing GUI module makes it a no-op,
// so this dialog then stays open.
void PrimaryEventCycleDialog::SwitchTo(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (dialog && m_GuiModule) m_GuiModule->SwitchDialog(dialog, Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void PrimaryEventCycleDialog::OnButtonHint1Clicked() {
    // The screen is looked up before closing, but the dialog closes even when there is no screen
    // to show the tab on.
    const auto screen = m_EventsScreen ? m_EventsScreen->Value() : nullptr;
    OnCloseClicked();
    if (screen) screen->ShowActiveTab();
}

void PrimaryEventCycleDialog::OnButtonHint2Clicked() {
    const auto dialog = m_UseSpecialDialog ? m_UseSpecialDialog->Value() : nullptr;
    // Everything needed is checked before the cache is touched, so a click that cannot open the
    // dialog leaves the earlier selection in place.
    if (!dialog || !m_DialogCache || !m_Wallet) return;
    // The record carries nothing but the token type: the reward made from it tells the next dialog
    // which special to present.
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::EventPrimaryTokens;
    m_DialogCache->SetSelectedGameReward(Engine::New<GameRewardPrimaryEventToken>(m_Wallet, std::move(record)));
    SwitchTo(dialog);
}

void PrimaryEventCycleDialog::OnButtonHint3Clicked() {
    const auto dialog = m_StoreDialog ? m_StoreDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_PrimaryCycle) return;
    // The cycle itself serves as the store's data, through its IStoreData side.
    m_DialogCache->SetStoreData(m_PrimaryCycle.As<IStoreData>());
    // Set along with the data and ahead of the switch, so that both are in the cache when the
    // store opens.
    m_DialogCache->SetCanChangeStore(false);
    SwitchTo(dialog);
}

void PrimaryEventCycleDialog::OnButtonHint4Clicked() {
    const auto dialog = m_CrateInfoDialog ? m_CrateInfoDialog->Value() : nullptr;
    const auto& crates = m_CratesManager ? m_CratesManager->data() : nullptr;
    // Null when there is no crate data, no cycle, or no crate found for the cycle's crate id.
    const auto crate = crates && m_PrimaryCycle ? crates->GetCrate(m_PrimaryCycle->eventCrateId()) : nullptr;
    // A faction without a crate of its own leads nowhere.
    if (!dialog || !crate || !m_DialogCache) return;
    m_DialogCache->SetCrate(crate);
    SwitchTo(dialog);
}

// Passed to each row as its click callback. All conditions are tested first, so a click that
// cannot reach the upgrade screen changes neither the hero order nor the open dialogs.
void PrimaryEventCycleDialog::OnHeroClicked(const Engine::Ref<Hero>& hero) {
    const auto screen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : nullptr;
    if (!hero || !m_HeroManager || !screen || !m_GuiModule) return;
    // The re-sort comes before the index is set; the other way round, the index could refer to the
    // order before the sort.
    m_HeroManager->ResortFilteredHeroes();
    m_HeroManager->SetIndexForGui(hero);
    // Dialogs are hidden before the screen is shown, this one included.
    m_GuiModule->HideAllDialogs();
    m_GuiModule->ShowScreen(screen);
}

void PrimaryEventCycleDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Undoes what Initialize set up for the show, before the base class does its own part. The click
// handlers are not touched, because FirstInitialize connects them only once.
void PrimaryEventCycleDialog::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_EventFactionPresentationGui) m_EventFactionPresentationGui->ReleaseTextures();
    GUIDialog::OnDisable();
}

void PrimaryEventCycleDialog::OnDestroy() {
    // Each button is tested, so one that was never assigned is skipped. RemoveAll takes off
    // whatever handlers this dialog added, without naming them.
    for (const auto& button : {m_ButtonHint1, m_ButtonHint2, m_ButtonHint3, m_ButtonHint4, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
