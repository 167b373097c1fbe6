/*
 * Lists the places where one card can be got and sends a press to the code that opens the place. A
 * derived dialog's Initialize picks the card and calls InitializeLocationShortcuts, which stores
 * the locations and gives the grid callbacks that rent and return pooled buttons by index. A
 * button's press comes back to ShortcutLocationOnPressed, which goes by the location's type to the
 * campaign, mode or place opener, or to the lab dialog. The card search runs through the virtual
 * SetSearching, so this base needs no knowledge of the card's kind. While events are connected, an
 * inventory change or an unlocked daily-op category runs Initialize again and so rebuilds the
 * list.
 */
#include "game/menu/shortcuts/FindCardDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/lab/CatalystLabDialog.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/shortcuts/CampaignShortcutOpener.h"
#include "game/menu/shortcuts/ModeShortcutOpener.h"
#include "game/menu/shortcuts/PlaceShortcutOpener.h"
#include "game/menu/shortcuts/ShortcutLocationButtonGUI.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/shortcuts/locations/CalendarShortcutLocation.h"
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"
#include "game/menu/shortcuts/locations/CatalystLabShortcutLocation.h"
#include "game/menu/shortcuts/locations/CrateShortcutLocation.h"
#include "game/menu/shortcuts/locations/DailyOpShortcutLocation.h"
#include "game/menu/shortcuts/locations/DarkZoneShortcutLocation.h"
#include "game/menu/shortcuts/locations/OfferShortcutLocation.h"
#include "game/menu/shortcuts/locations/RaidShortcutLocation.h"
#include "game/menu/shortcuts/locations/RegularEventShortcutLocation.h"
#include "game/menu/shortcuts/locations/StoreShortcutLocation.h"
#include "game/menu/shortcuts/locations/TaskShortcutLocations.h"
#include "game/menu/shortcuts/locations/TitanShortcutLocation.h"
#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/items/ItemsGui.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"

namespace Kelvo {

KELVO_REGISTER(FindCardDialog);

// Only the three widgets are listed as fields; the managers and openers are set in Construct.
void FindCardDialog::Describe(Engine::Type<FindCardDialog>& type) {
    type.Name("Kelvo::FindCardDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_PooledGrid", &FindCardDialog::m_PooledGrid)
        .Field("m_EmptyShortcutsText", &FindCardDialog::m_EmptyShortcutsText)
        .Field("m_CloseButton", &FindCardDialog::m_CloseButton);
}

// An Optional argument carries its Ref in value, and that Ref may be empty. Members filled from
// one can therefore be null, which is why m_GuiPool, m_DailyOpsManager and m_CatalystLabTutorial
// are tested before use.
void FindCardDialog::Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<CardInventory> cardInventory,
                               Engine::Ref<DialogCache> dialogCache,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                               Engine::Ref<HeroManager> heroManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Ref<SelectCampaignManager> selectCampaignManager,
                               Engine::Ref<ShortcutLocationManager> shortcutLocationManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                               Engine::Optional<Engine::Ref<MenuTutorialCatalystLab>> catalystLabTutorial,
                               Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager,
                               Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                               Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                               Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager,
                               Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selectAbyssalZoneManager,
                               Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                               Engine::Optional<Engine::Ref<ScreenCache>> screenCache) {
    m_CatalystLabTutorial = std::move(catalystLabTutorial.value);
    m_CampaignManager = std::move(campaignManager);
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_CardInventory = std::move(cardInventory);
    m_DialogCache = std::move(dialogCache);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_HeroManager = std::move(heroManager);
    m_GuiPool = std::move(guiPool.value);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_ShortcutLocationManager = std::move(shortcutLocationManager);
    // Without a menu this reference stays empty, and PressCatalystLab then has no dialog to show.
    if (menu.value) m_CatalystLabDialog = menu.value->Reference<CatalystLabDialog>();
    m_CampaignOpener = Engine::New<CampaignShortcutOpener>(m_CampaignManager, m_DialogCache, m_GameModesUnlockManager,
                                                           m_SelectCampaignManager, menu.value);
    // allianceManager, guiModule and menu are copied here, not moved, because the place opener
    // below takes them again.
    m_ModeOpener = Engine::New<ModeShortcutOpener>(
        ModeShortcutOpener::Managers{m_DialogCache, m_GameModesUnlockManager, std::move(eventsManager.value),
                                     std::move(selectDailyOpsManager.value), std::move(offersGuiManager.value),
                                     std::move(selectDarkZoneManager.value), std::move(selectAbyssalZoneManager.value),
                                     allianceManager.value, std::move(screenCache.value)},
        guiModule.value, menu.value);
    // Must come after m_ModeOpener is made, since the place opener takes it as one of its managers
    // and would otherwise get a null Ref.
    m_PlaceOpener =
        Engine::New<PlaceShortcutOpener>(PlaceShortcutOpener::Managers{m_DialogCache, m_GameModesUnlockManager,
                                                                       std::move(allianceManager.value), m_ModeOpener},
                                         std::move(guiModule.value), menu.value);
}

void FindCardDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Added once for the dialog's whole life and taken off in OnDestroy, unlike the model events,
    // which follow ConnectEvents and DisconnectEvents.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &FindCardDialog::OnCloseClicked);
}

void FindCardDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The exact data object subscribed to is kept, so that DisconnectEvents removes the handler
    // from that same object even if the inventory has another one by then.
    m_SubscribedCards = m_CardInventory ? m_CardInventory->data() : Engine::Ref<CardsData>();
    if (m_SubscribedCards) m_SubscribedCards->InventoryChanged.Add(this, &FindCardDialog::OnInventoryChanged);
    // A daily-op category opened for today turns its shortcuts from closed to open.
    if (m_DailyOpsManager) m_DailyOpsManager->CategoryUnlocked.Add(this, &FindCardDialog::OnCategoryUnlocked);
}

void FindCardDialog::DisconnectEvents() {
    GUIDialog::DisconnectEvents();
    if (m_SubscribedCards) m_SubscribedCards->InventoryChanged.Remove(this, &FindCardDialog::OnInventoryChanged);
    m_SubscribedCards = {};
    // No kept copy is needed for this one, since m_DailyOpsManager is set only in Construct.
    if (m_DailyOpsManager) m_DailyOpsManager->CategoryUnlocked.RemoveAll(this);
}

// Derived dialogs call this at the end of working out their card, on the first showing and on each
// rebuild. The previous list is replaced as a whole, not merged.
void FindCardDialog::InitializeLocationShortcuts(const std::string& cardId) {
    m_Locations = m_ShortcutLocationManager->FindShortcutLocations(cardId);
    if (m_PooledGrid) {
        m_PooledGrid->MakeEmpty();
        // m_Locations must already hold the new list here, because the grid knows only a count and
        // RentButton looks each location up by its index. Both callbacks capture this, so they may
        // run only while the dialog lives.
        m_PooledGrid->Initialize(
            static_cast<int>(m_Locations.size()), [this](int index) { return RentButton(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseButton(item); });
    }
    if (m_EmptyShortcutsText) m_EmptyShortcutsText->SetActive(m_Locations.empty());
}

// Makes the grid's item for one index: a pooled button, placed under the grid's transform and
// filled with the location at that index. An empty Ref means there is no button for it.
Engine::Ref<Engine::GameObject> FindCardDialog::RentButton(int index) {
    // With three locations the valid indexes are 0 to 2. A negative index has to be turned away
    // before the cast to size_t below, which would make it a huge number.
    if (index < 0 || index >= static_cast<int>(m_Locations.size()) || !m_GuiPool || !m_PooledGrid) return {};
    auto button = m_GuiPool->Rent<ShortcutLocationButtonGUI>(&m_PooledGrid->transform());
    if (!button) return {};
    // The button is filled anew on every rent, so a reused one does not keep the location or the
    // press handler of its last use.
    button->Initialize(m_Locations[static_cast<size_t>(index)],
                       [this](const Engine::Ref<ShortcutLocation>& location) { ShortcutLocationOnPressed(location); });
    return Engine::Ref<Engine::GameObject>(&button->gameObject());
}

// The counterpart of RentButton; it names the same button type to the pool as the rent did.
void FindCardDialog::ReleaseButton(const Engine::Ref<Engine::GameObject>& item) {
    if (m_GuiPool) m_GuiPool->ReturnItem<ShortcutLocationButtonGUI>(item);
}

// Shared by the derived dialogs. Each widget may be null and is then skipped; the hero dialog
// relies on this at the top tier, where it passes no arrow.
void FindCardDialog::ShowProgress(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Slider>& slider,
                                  const Engine::Ref<Engine::Image>& bar, const Engine::Ref<Engine::Image>& arrow,
                                  int32_t current, int32_t target, float progress) {
    using Tarnwick::Core::NumberFormatting;
    // The text shows the count as it is, while the bar follows progress. With 30 cards towards 20
    // the text still gets 30, even if the caller has limited progress to 1.
    if (text) text->SetText(NumberFormatting::Format(current) + " / " + NumberFormatting::Format(target));
    if (slider) slider->SetValue(progress, false);
    if (bar) bar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    if (arrow) arrow->SetSprite(ItemsGui::GetArrowSprite(progress));
}

// Tries the location's type step by step, and the first match takes the press. Offers and titans
// go to the mode opener without a search callback, so no card search is started from here for
// them.
void FindCardDialog::ShortcutLocationOnPressed(const Engine::Ref<ShortcutLocation>& location) {
    // Handed on as a callback so that the opener decides whether and when the search starts. The
    // call is virtual and reaches the derived dialog's own search.
    const auto search = [this] { SetSearching(); };
    // The two helpers in the last condition do the press themselves and return true when they took
    // it, so PressPlace is asked only after PressModePlace declined. The final test of location
    // keeps an empty Ref from being logged as an unknown kind.
    if (const auto campaign = location.As<CampaignShortcutLocation>())
        PressCampaign(*campaign);
    else if (location.As<CatalystLabShortcutLocation>())
        PressCatalystLab();
    else if (const auto offer = location.As<OfferShortcutLocation>())
        m_ModeOpener->Press(*offer);
    else if (const auto titan = location.As<TitanShortcutLocation>())
        m_ModeOpener->Press(*titan);
    else if (!PressModePlace(location, search) && !PressPlace(location, search) && location)
        Engine::Log::Info("Shortcuts no way to a place of this kind yet");
}

// The return value tells only that the type was recognised, not that the place was opened: a
// locked raid, for example, also counts as handled.
bool FindCardDialog::PressModePlace(const Engine::Ref<ShortcutLocation>& location,
                                    const std::function<void()>& search) {
    if (const auto raid = location.As<RaidShortcutLocation>())
        m_ModeOpener->Press(*raid, search);
    else if (const auto event = location.As<RegularEventShortcutLocation>())
        m_ModeOpener->Press(*event, search);
    else if (const auto dailyOp = location.As<DailyOpShortcutLocation>())
        m_ModeOpener->Press(*dailyOp, search);
    else if (const auto zone = location.As<DarkZoneShortcutLocation>())
        m_ModeOpener->Press(*zone, search);
    else
        return false;
    return true;
}

// Works like PressModePlace for the remaining kinds. A new kind of location needs a branch in one
// of these two or in ShortcutLocationOnPressed, or its press ends in the log line.
bool FindCardDialog::PressPlace(const Engine::Ref<ShortcutLocation>& location, const std::function<void()>& search) {
    if (const auto store = location.As<StoreShortcutLocation>())
        m_PlaceOpener->Press(*store, search);
    else if (const auto calendar = location.As<CalendarShortcutLocation>())
        m_PlaceOpener->Press(*calendar, search);
    else if (const auto mysterious = location.As<MysteriousCalendarShortcutLocation>())
        m_PlaceOpener->Press(*mysterious, search);
    else if (const auto crate = location.As<CrateShortcutLocation>())
        m_PlaceOpener->Press(*crate, search);
    else if (const auto deal = location.As<DealShortcutLocation>())
        m_PlaceOpener->Press(*deal, search);
    else if (const auto pack = location.As<OperationPackShortcutLocation>())
        m_PlaceOpener->Press(*pack, search);
    else if (const auto task = location.As<DailyTaskShortcutLocation>())
        m_PlaceOpener->Press(*task, search);
    else
        return false;
    return true;
}

// A campaign's lock is checked here, before the search, instead of passing the search to the
// opener as a callback.
void FindCardDialog::PressCampaign(const CampaignShortcutLocation& location) {
    if (!m_CampaignOpener) return;
    // A true result ends the press: the player stays in this dialog and no search is left set for
    // a place that was not opened.
    if (m_CampaignOpener->ShowWhyLocked(location.campaign(), location.missionDifficulty(), *m_GuiModule)) return;
    // The search is set before the campaign opens, so it is already in place for whatever opening
    // shows.
    SetSearching();
    m_CampaignOpener->Open(location.campaign(), location.missionDifficulty(), *m_GuiModule);
}

void FindCardDialog::PressCatalystLab() {
    // The lab's lesson picks its own catalyst: no search of the shortcut's card then.
    if (!m_CatalystLabTutorial || !m_CatalystLabTutorial->isRunning()) SetSearching();
    // The reference is resolved at the press, not in Construct. If it yields no dialog, nothing is
    // shown.
    if (const auto lab = m_CatalystLabDialog ? m_CatalystLabDialog->Value() : Engine::Ref<CatalystLabDialog>())
        m_GuiModule->ShowDialog(lab);
}

// Reached from the close button and, through OnBack, from the back action, so both ways out behave
// alike.
void FindCardDialog::OnCloseClicked() {
    // Closing without choosing a place drops the search. OnDisable does not do this, so a search
    // started by a press outlives the hiding of this dialog.
    m_ShortcutLocationManager->SetSearchingForNothing();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void FindCardDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Empties the grid while the dialog is hidden, so that its pooled buttons can be used
    // elsewhere; the next Initialize fills it again. m_Locations keeps its last contents until
    // then.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

void FindCardDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
