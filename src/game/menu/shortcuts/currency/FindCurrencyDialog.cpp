/*
 * Shows the player which currency is missing, how much of it, and a list of places to get it. The
 * missing currency isn't passed in: it has to be put in the dialog cache before the dialog is
 * shown, and Initialize, the purchase handler and missingCurrency all read it from there.
 * Initialize draws the header, searches the places into m_Locations and fills the grid, whose
 * records look their place up in that list by index. A press goes by the place's concrete type to
 * a screen, a dialog or one of the three openers. While events are connected, a successful
 * purchase searches again.
 */
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventTokenLook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/liveops/events/EventsManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/offers/dailygold/DailyGoldInfoDialog.h"
#include "game/menu/offers/growthfund/GrowthFundDialog.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shortcuts/CampaignShortcutOpener.h"
#include "game/menu/shortcuts/ModeShortcutOpener.h"
#include "game/menu/shortcuts/PlaceShortcutOpener.h"
#include "game/menu/shortcuts/currency/AllianceCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/CampaignCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocationManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyRecord.h"
#include "game/menu/shortcuts/currency/ModeCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/OperationPackCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/currency/PlaceCurrencyShortcutLocations.h"
#include "game/menu/shortcuts/currency/ShopCurrencyShortcutLocations.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Currency.h"
#include "game/model/wallet/CurrencyTypeGui.h"
#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/modes/arena/gui/HolidayArenaScreen.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/versus/gui/MultiplayerScreen.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(FindCurrencyDialog);
KELVO_REGISTER(FindCurrencyDialog::TopSetting);

void FindCurrencyDialog::Describe(Engine::Type<FindCurrencyDialog>& type) {
    type.Name("Kelvo::FindCurrencyDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Owned("m_TopSettings", &FindCurrencyDialog::m_TopSettings)
        .Field("m_Title", &FindCurrencyDialog::m_Title)
        .Field("m_NotEnoughText", &FindCurrencyDialog::m_NotEnoughText)
        .Field("m_ListTitle", &FindCurrencyDialog::m_ListTitle)
        .Field("m_EmptyShortcutsText", &FindCurrencyDialog::m_EmptyShortcutsText)
        .Field("m_CurrencyIcon", &FindCurrencyDialog::m_CurrencyIcon)
        .Field("m_FactionImage", &FindCurrencyDialog::m_FactionImage)
        .Field("m_PooledGrid", &FindCurrencyDialog::m_PooledGrid)
        .Field("m_CloseButton", &FindCurrencyDialog::m_CloseButton);
}

// Besides storing its dependencies it builds the three openers that do the work behind a press.
// Several arguments feed more than one opener, so they are copied at first and moved only at their
// last use; when adding a use, check that it comes before the move.
void FindCurrencyDialog::Construct(Engine::Ref<CampaignManager> campaignManager,
                                   Engine::Ref<CurrencyShortcutLocationManager> currencyShortcutLocationManager,
                                   Engine::Ref<DialogCache> dialogCache,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager,
                                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager,
                                   Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager,
                                   Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selectAbyssalZoneManager,
                                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache) {
    m_OffersGuiManager = std::move(offersGuiManager.value);
    // Without a menu the screen and dialog references stay empty, and the press handlers test them
    // before use.
    if (menu.value) {
        m_ShopScreen = menu.value->Reference<ShopScreen>();
        m_AllianceTasksScreen = menu.value->Reference<AllianceTasksScreen>();
        m_AlliancePowerFightScreen = menu.value->Reference<AlliancePowerFightScreen>();
        m_ArenaScreen = menu.value->Reference<ArenaScreen>();
        m_HolidayArenaScreen = menu.value->Reference<HolidayArenaScreen>();
        m_MultiplayerScreen = menu.value->Reference<MultiplayerScreen>();
        m_DailyGoldInfoDialog = menu.value->Reference<DailyGoldInfoDialog>();
        m_GrowthFundDialog = menu.value->Reference<GrowthFundDialog>();
    }
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_CurrencyShortcutLocationManager = std::move(currencyShortcutLocationManager);
    m_DialogCache = std::move(dialogCache);
    m_EventAggregator = std::move(eventAggregator.value);
    m_Pool = std::move(pool.value);
    // Comes after the dialog cache and the offers manager are set, since it copies those members,
    // and before the place opener, which is given this one.
    m_ModeOpener = Engine::New<ModeShortcutOpener>(
        ModeShortcutOpener::Managers{m_DialogCache, gameModesUnlockManager.value, std::move(eventsManager.value),
                                     std::move(selectDailyOpsManager.value), m_OffersGuiManager,
                                     std::move(selectDarkZoneManager.value), std::move(selectAbyssalZoneManager.value),
                                     allianceManager.value, std::move(screenCache.value)},
        guiModule.value, menu.value);
    m_PlaceOpener =
        Engine::New<PlaceShortcutOpener>(PlaceShortcutOpener::Managers{m_DialogCache, gameModesUnlockManager.value,
                                                                       std::move(allianceManager.value), m_ModeOpener},
                                         std::move(guiModule.value), menu.value);
    m_CampaignOpener = Engine::New<CampaignShortcutOpener>(std::move(campaignManager), m_DialogCache,
                                                           std::move(gameModesUnlockManager.value),
                                                           std::move(selectCampaignManager), menu.value);
}

// Shows the dialog, or refreshes it when it is already visible. The second case arises when a
// place opened from the list runs into a missing currency itself: the dialog is then brought back
// to the front by hiding what lies over it, not by showing it again.
void FindCurrencyDialog::ShowDialog(const std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogsToHide) {
    const Engine::Ref<Tarnwick::Core::GUIDialog> self(this);
    const auto& visible = m_GuiModule->visibleDialogs;
    // The visible list holds weak references, so each must be locked first, and an expired one
    // simply doesn't match.
    const auto first = std::find_if(visible.begin(), visible.end(), [](const auto& weak) {
        return static_cast<bool>(weak.Lock().template As<FindCurrencyDialog>());
    });
    if (first == visible.end()) {
        if (dialogsToHide.empty())
            m_GuiModule->ShowDialog(self);
        else
            m_GuiModule->HideAndShowDialogs(dialogsToHide, {self});
        return;
    }
    // Strong references are gathered before anything is hidden, so the visible list isn't walked
    // while the module works on it. With A, this dialog, B and C visible and A and C asked to be
    // hidden, the loops collect B and C, then A; C isn't added twice.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> above;
    for (auto it = std::next(first); it != visible.end(); ++it)
        if (auto dialog = it->Lock(); dialog && !dialog.template As<FindCurrencyDialog>()) above.push_back(dialog);
    for (const auto& dialog : dialogsToHide)
        if (dialog && std::find(above.begin(), above.end(), dialog) == above.end()) above.push_back(dialog);
    m_GuiModule->HideAndShowDialogs(above, {});
    // Called by hand because the dialog stays visible and isn't shown anew; this makes it read the
    // new missing currency from the cache.
    Initialize();
}

// Answers whether the wallet can pay the price, and if not, opens the dialog on the way. False
// therefore covers three cases: there is no wallet, in which case nothing is shown, there is no
// dialog to show, which is logged, or the dialog has been opened. In all of them the caller has to
// stop the purchase.
bool FindCurrencyDialog::HasEnoughOrShow(const Engine::Ref<FindCurrencyDialog>& dialog,
                                         const Engine::Ref<WalletData>& wallet, CurrencyType type, int32_t price) {
    if (!wallet) return false;
    if (wallet->HasEnoughCurrency(type, price)) return true;
    if (!dialog) {
        Engine::Log::Error("FindCurrencyDialog missing; {} more of a currency needed", price);
        return false;
    }
    // Must come before the dialog is shown, as Initialize reads the missing currency and its
    // amount from the cache.
    dialog->m_DialogCache->SetNotEnoughCurrency(wallet->CreateNotEnoughCurrency(type, price));
    dialog->ShowDialog();
    return false;
}

// Gives no value both before the cache is set and when the cache holds no missing currency.
std::optional<CurrencyType> FindCurrencyDialog::missingCurrency() const {
    const auto& missing = m_DialogCache ? m_DialogCache->notEnoughCurrency() : nullptr;
    if (!missing) return std::nullopt;
    return missing->currencyType();
}

void FindCurrencyDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &FindCurrencyDialog::Close);
}

// Runs for a fresh opening and again from ShowDialog when the dialog is already visible, so each
// step has to replace what an earlier currency left behind.
void FindCurrencyDialog::Initialize() {
    GUIDialog::Initialize();
    const auto& currency = m_DialogCache->notEnoughCurrency();
    if (!currency) return Engine::Log::Error("FindCurrencyDialog shown without a missing currency");
    // Switches every top part, not just the wanted one, so that the part of the previous currency
    // goes off. A currency without a setting leaves them all hidden.
    for (const auto& setting : m_TopSettings)
        if (setting && setting->topCurrencyPart)
            setting->topCurrencyPart->SetActive(setting->type == currency->currencyType());
    ShowHeader(currency->currencyType(), currency->amount());
    // Has to be done before the grid is filled, which takes its count and its records from this
    // list.
    m_Locations = m_CurrencyShortcutLocationManager->FindShortcutLocations(*currency);
    FillGrid();
}

void FindCurrencyDialog::ShowHeader(CurrencyType type, int32_t missing) {
    // Hidden first on every path, because only a token header turns it on and the dialog may have
    // shown a token before.
    if (m_FactionImage) m_FactionImage->gameObject().SetActive(false);
    const auto preset = CurrencyTypeGui::GetPreset(type);
    // The token header relies on this test and uses the localization without one of its own.
    if (!preset || !localization) return;
    // The event tokens are named after the running cycles' faction and theme.
    if (const auto token = EventTokenLook::Of(type, m_EventCycleManager.get()))
        return ShowTokenHeader(*token, *preset, missing);
    if (m_Title) m_Title->SetText(localization->Localize(preset->titleLocalizationId));
    if (m_NotEnoughText)
        m_NotEnoughText->SetText(localization->LocalizeFormat(preset->descriptionLocalizationId,
                                                              {Tarnwick::Core::NumberFormatting::Format(missing)}));
    if (m_ListTitle) m_ListTitle->SetText(localization->Localize(preset->listTitleLocalizationId));
    if (m_CurrencyIcon) {
        m_CurrencyIcon->SetSprite(preset->bigTextureName);
        m_CurrencyIcon->rectTransform().SetSizeDelta(preset->textureSize);
    }
}

// The same header as for a plain currency, with texts and sprites from the token. The preset still
// gives the icon's size, and its big texture when the token has no sprite.
void FindCurrencyDialog::ShowTokenHeader(const EventTokenLook& token, const DataPresets::CurrencyTypePreset& preset,
                                         int32_t missing) {
    if (m_Title) m_Title->SetText(localization->Localize(token.notEnoughTitleId));
    if (m_NotEnoughText)
        m_NotEnoughText->SetText(
            localization->LocalizeFormat(token.notEnoughTextId, {Tarnwick::Core::NumberFormatting::Format(missing)}));
    if (m_ListTitle) m_ListTitle->SetText(localization->Localize(token.listTitleId));
    if (m_CurrencyIcon) {
        m_CurrencyIcon->SetSprite(token.tokenSprite.empty() ? preset.bigTextureName : token.tokenSprite);
        m_CurrencyIcon->rectTransform().SetSizeDelta(preset.textureSize);
    }
    // Turned on only when there is an icon to show; ShowHeader has already hidden the image
    // otherwise.
    if (m_FactionImage && !token.factionIcon.empty()) {
        m_FactionImage->SetSprite(token.factionIcon);
        m_FactionImage->gameObject().SetActive(true);
    }
}

// Empties the grid and sets it up for the current number of places. The callbacks hold this dialog
// and an index, not a place, so they always read the list as it is when a record is rented. The
// text for an empty list is switched even when there is no grid.
void FindCurrencyDialog::FillGrid() {
    if (m_PooledGrid) {
        m_PooledGrid->MakeEmpty();
        m_PooledGrid->Initialize(
            static_cast<int>(m_Locations.size()), [this](int index) { return RentRecord(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseRecord(item); });
    }
    if (m_EmptyShortcutsText) m_EmptyShortcutsText->SetActive(m_Locations.empty());
}

// Called by the grid when it needs the record for an index. An index outside the list, a missing
// pool or a failed rent gives an empty reference instead of a record.
Engine::Ref<Engine::GameObject> FindCurrencyDialog::RentRecord(int index) {
    if (index < 0 || index >= static_cast<int>(m_Locations.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<FindCurrencyRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    // Pooled records are used again for other places, so both the place and the click handler are
    // set at every rent.
    record->Initialize(m_Locations[static_cast<size_t>(index)],
                       [this](const Engine::Ref<CurrencyShortcutLocation>& location) { OnShortcutClicked(location); });
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

// The counterpart of RentRecord: the record goes back to the pool under the same type it was
// rented with.
void FindCurrencyDialog::ReleaseRecord(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<FindCurrencyRecord>(item);
}

// Sorts out the press by the place's concrete type, and the first match ends it. The kinds with
// handling of their own come first; the rest are tried as mode screens and then as places shared
// with the card finder. A new kind of place needs a branch in one of these three steps.
void FindCurrencyDialog::OnShortcutClicked(const Engine::Ref<CurrencyShortcutLocation>& location) {
    if (const auto campaign = location.As<CampaignCurrencyShortcutLocation>()) return PressCampaign(*campaign);
    if (const auto tab = location.As<ShopTabCurrencyShortcutLocation>()) return PressShopTab(*tab);
    if (const auto offer = location.As<OfferCurrencyShortcutLocation>()) return PressOffer(*offer);
    // The daily gold and growth fund dialogs open over this one, which stays visible underneath.
    if (location.As<DailyGoldCurrencyShortcutLocation>()) return ShowAbove(m_DailyGoldInfoDialog);
    if (location.As<GrowthFundCurrencyShortcutLocation>()) return ShowAbove(m_GrowthFundDialog);
    // The lock is read at the moment of the press and passed on, so the opener decides what a
    // locked raid does.
    if (const auto raid = location.As<RaidCurrencyShortcutLocation>())
        return m_ModeOpener->OpenRaids(raid->isRaidsLocked(), [] {});
    if (const auto pack = location.As<OperationPackCurrencyShortcutLocation>())
        return m_PlaceOpener->OpenOperationPack(pack->pack(), [] {});
    // The order of the two is free, as their kinds don't overlap; the second is tried only when
    // the first doesn't know the place.
    if (PressModeScreen(location) || PressSharedPlace(location)) return;
    Engine::Log::Info("WIP");
    m_DialogCache->HideAllUnImportantDialogues();
}

// The result tells whether the kind belongs here, not whether a screen came up: a place whose
// screen is missing still returns true, which keeps the caller from trying further.
bool FindCurrencyDialog::PressModeScreen(const Engine::Ref<CurrencyShortcutLocation>& location) {
    if (location.As<AllianceTasksCurrencyShortcutLocation>())
        HideAndShowScreen(m_AllianceTasksScreen);
    else if (location.As<PowerFightCurrencyShortcutLocation>())
        HideAndShowScreen(m_AlliancePowerFightScreen);
    else if (location.As<ArenaCurrencyShortcutLocation>())
        HideAndShowScreen(m_ArenaScreen);
    else if (location.As<HolidayArenaCurrencyShortcutLocation>())
        HideAndShowScreen(m_HolidayArenaScreen);
    else if (location.As<VersusCurrencyShortcutLocation>())
        HideAndShowScreen(m_MultiplayerScreen);
    else
        return false;
    return true;
}

namespace {

/// Presses the card finder's place that a currency place of kind `TKind` holds, when the location is one.
template <class TKind, class TOpener>
bool PressWith(const Engine::Ref<CurrencyShortcutLocation>& location, TOpener& opener) {
    // Empty for any other kind, in which case nothing is pressed and the false result lets the
    // chain in PressSharedPlace move on.
    const auto kind = location.As<TKind>();
    if (kind) opener.Press(*kind->place(), [] {});
    return static_cast<bool>(kind);
}

}  // namespace

// Hands the press to the opener that the card finder's places use, by passing it the place wrapped
// in the currency place. Calendars, crates, daily tasks, deals and stores go to the place opener;
// titans, daily ops, dark zones and events go to the mode opener.
bool FindCurrencyDialog::PressSharedPlace(const Engine::Ref<CurrencyShortcutLocation>& location) {
    // Kept out of the chain below because the titans are pressed without the callback that
    // PressWith passes.
    if (const auto titan = location.As<TitanCurrencyShortcutLocation>()) {
        m_ModeOpener->Press(*titan->place());
        return true;
    }
    auto& places = *m_PlaceOpener;
    auto& modes = *m_ModeOpener;
    // Evaluation stops at the first kind that matches, so one press reaches one opener only.
    return PressWith<CalendarCurrencyShortcutLocation>(location, places) ||
           PressWith<MysteriousCalendarCurrencyShortcutLocation>(location, places) ||
           PressWith<CrateCurrencyShortcutLocation>(location, places) ||
           PressWith<DailyTaskCurrencyShortcutLocation>(location, places) ||
           PressWith<DealCurrencyShortcutLocation>(location, places) ||
           PressWith<StoreCurrencyShortcutLocation>(location, places) ||
           PressWith<DailyOpCurrencyShortcutLocation>(location, modes) ||
           PressWith<DarkZoneCurrencyShortcutLocation>(location, modes) ||
           PressWith<RegularEventCurrencyShortcutLocation>(location, modes);
}

// The lock is asked for again although the search lists open missions only, since the list may be
// older than the mission's present state. When the opener has shown the reason for a lock, the
// mission isn't opened.
void FindCurrencyDialog::PressCampaign(const CampaignCurrencyShortcutLocation& location) {
    if (m_CampaignOpener->ShowWhyLocked(location.campaign(), location.missionDifficulty(), *m_GuiModule)) return;
    m_CampaignOpener->Open(location.campaign(), location.missionDifficulty(), *m_GuiModule);
}

void FindCurrencyDialog::PressShopTab(const ShopTabCurrencyShortcutLocation& location) {
    // Looked up before the dialogs are hidden, so that without a shop the press does nothing and
    // the list stays on the screen.
    const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr;
    if (!shop) return;
    m_DialogCache->HideAllUnImportantDialogues();
    if (location.isGoldStore())
        shop->ShowGoldShop(ShopAccessFrom::Rest);
    else
        shop->ShowExchangeShop(ShopAccessFrom::Rest);
}

// The offer's dialog comes up over this one. The offers manager may have none to give for the
// offer, and then nothing is shown.
void FindCurrencyDialog::PressOffer(const OfferCurrencyShortcutLocation& location) {
    if (!m_OffersGuiManager) return;
    if (const auto dialog = m_OffersGuiManager->PrepareDialog(location.offer(), true)) m_GuiModule->ShowDialog(dialog);
}

// Hides the dialogs even when the screen is missing, unlike the shop tab, which leaves them alone
// in that case. The screen is resolved first, then the dialogs go, and the screen comes last.
template <class TScreen>
void FindCurrencyDialog::HideAndShowScreen(const Engine::Ref<Tarnwick::Core::GUIReference<TScreen>>& screen) {
    const auto shown = screen ? screen->Value() : nullptr;
    m_DialogCache->HideAllUnImportantDialogues();
    if (shown) m_GuiModule->ShowScreen(shown.template As<Tarnwick::Core::GUIScreen>());
}

// Leaves the other dialogs visible, so closing the new one leads back to the list. A missing
// dialog makes the press do nothing.
template <class TDialog>
void FindCurrencyDialog::ShowAbove(const Engine::Ref<Tarnwick::Core::GUIReference<TDialog>>& dialog) {
    if (const auto shown = dialog ? dialog->Value() : nullptr)
        m_GuiModule->ShowDialog(shown.template As<Tarnwick::Core::GUIDialog>());
}

// Listens for purchases while the dialog's events are connected, as a purchase can take a place
// off the list or add one. Without an aggregator the list is only searched at Initialize.
void FindCurrencyDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_EventAggregator)
        m_PurchaseSubscription =
            m_EventAggregator->Subscribe<IInApplicationPurchaseAction>(this, &FindCurrencyDialog::OnPurchase);
}

// Undoes ConnectEvents in reverse order: its own subscription first, then the base's.
void FindCurrencyDialog::DisconnectEvents() {
    m_PurchaseSubscription.Dispose();
    GUIDialog::DisconnectEvents();
}

// Searches again after a successful purchase and updates the grid with as little change as it can.
// The header isn't touched, so it keeps the amount from the last Initialize.
void FindCurrencyDialog::OnPurchase(const Engine::Ref<IInApplicationPurchaseAction>& purchase) {
    const auto& currency = m_DialogCache->notEnoughCurrency();
    if (!purchase || !purchase->isSuccess() || !currency) return;
    auto found = m_CurrencyShortcutLocationManager->FindShortcutLocations(*currency);
    // The grid was set up with a fixed count. Going from five places to four needs a refill, while
    // five and five can reuse the records that are there.
    if (found.size() != m_Locations.size() || !m_PooledGrid) {
        m_Locations = std::move(found);
        return FillGrid();
    }
    m_Locations = std::move(found);
    // An equal count doesn't mean equal places, so every active record is given its place again.
    // Indices without an active record need nothing, because RentRecord will read the new list.
    // The list is replaced before this loop for the same reason.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<FindCurrencyRecord>())
        if (index >= 0 && index < static_cast<int>(m_Locations.size()))
            record->Initialize(m_Locations[static_cast<size_t>(index)],
                               [this](const Engine::Ref<CurrencyShortcutLocation>& l) { OnShortcutClicked(l); });
}

void FindCurrencyDialog::Close() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Empties the grid while the dialog is out of use, so its records don't stay bound to old places;
// Initialize fills it again.
void FindCurrencyDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

// Removes the listener that FirstInitialize added, so the button no longer refers to a destroyed
// dialog.
void FindCurrencyDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
