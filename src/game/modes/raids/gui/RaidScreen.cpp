/*
 * Draws the raids screen from the data of RaidManager and answers its taps. Initialize is the full
 * redraw: it takes the rows for the table, sets the countdown and remembers the running sale, and
 * it runs again on loaded data, an ended sale, a finished raid or a changed number of rows.
 * UpdateShownRecords is the light path, which refills the records now on show. The table pulls its
 * records through GetItem and GetItemSize, which both read m_Data by index, so the rows must be in
 * place before the table starts. Taps in the records come back through RecordActions.
 */
#include "game/modes/raids/gui/RaidScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/RaidGuiNotification.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shortcuts/SearchForManager.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"
#include "game/modes/raids/gui/RaidHeroSelectOverlayGui.h"
#include "game/modes/raids/gui/RaidHintRecordGui.h"
#include "game/modes/raids/gui/RaidInfoDialog.h"
#include "game/modes/raids/gui/RaidRecordGui.h"
#include "game/modes/raids/gui/RaidRefreshDialog.h"
#include "game/modes/raids/gui/RaidRefreshRecordGui.h"
#include "game/modes/raids/gui/RaidResultDialog.h"
#include "game/modes/raids/gui/RaidsInfoDialog.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(RaidScreen);

void RaidScreen::Describe(Engine::Type<RaidScreen>& type) {
    using S = RaidScreen;
    // The registered fields are the ones this class reads but does not assign itself. Each string
    // names the member beside it, so a renamed member needs its line here changed too.
    type.Name("Kelvo::RaidScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_RefreshButton", &S::m_RefreshButton)
        .Field("m_BottomRefreshButton", &S::m_BottomRefreshButton)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_TimeLeftDecoration", &S::m_TimeLeftDecoration)
        .Field("m_TimeRightDecoration", &S::m_TimeRightDecoration)
        .Field("m_TopArea", &S::m_TopArea)
        .Field("m_Table", &S::m_Table)
        .Field("m_EmptyList", &S::m_EmptyList)
        .Field("m_Overlay", &S::m_Overlay)
        .Field("m_NewsBadge", &S::m_NewsBadge);
}

// Takes over the services and looks up the dialogs through the menu. The dialogs are kept as
// references, and their Value is asked for at each tap, so a dialog that is not there then simply
// does not open.
void RaidScreen::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                           Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                           Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                           Engine::Optional<Engine::Ref<SearchForManager>> searchForManager,
                           Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                           Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                           Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool) {
    m_GuiPool = std::move(guiPool.value);
    m_Notifications = std::move(notifications.value);
    m_Ads = std::move(ads.value);
    m_Sales = std::move(sales.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_SearchForManager = std::move(searchForManager.value);
    m_RaidManager = std::move(raidManager.value);
    m_EventAggregator = std::move(eventAggregator.value);
    m_Unlocks = std::move(unlocks.value);
    // Without a menu the hub and dialog references stay null. The services above are stored before
    // this return, so the table and the countdown still work.
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_InfoDialog = menu.value->Reference<RaidInfoDialog>();
    m_ResultDialog = menu.value->Reference<RaidResultDialog>();
    m_RefreshDialog = menu.value->Reference<RaidRefreshDialog>();
    m_RaidsInfoDialog = menu.value->Reference<RaidsInfoDialog>();
}

void RaidScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The exchange sets the flag and gives its old value, so a second call leaves here and no
    // button gets its handler twice. A doubled handler would run OnRefreshClicked two times for
    // one tap.
    if (std::exchange(m_Connected, true)) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidScreen::OnCloseClicked);
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &RaidScreen::OnInfoClicked);
    if (m_RefreshButton) m_RefreshButton->onClick.Add(this, &RaidScreen::OnRefreshClicked);
    // The button at the top and the one at the bottom share a handler, and so does the refresh
    // record in the table, so all three open the same dialog.
    if (m_BottomRefreshButton) m_BottomRefreshButton->onClick.Add(this, &RaidScreen::OnRefreshClicked);
    // The overlay hands back the raid's id and not the raid itself; SelectHero finds the row for
    // it among those drawn at that moment.
    if (m_Overlay)
        m_Overlay->SetSelectHero([this](const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex) {
            SelectHero(hero, raidId, slotIndex);
        });
}

// The full redraw, made to be run repeatedly. The order matters: m_FirstRaids decides the
// countdown, the refresh buttons and the rows, so it is set first, and m_Data and m_Sale must be
// set before FillTable, whose records read them.
void RaidScreen::Initialize() {
    GUIScreen::Initialize();
    // With no manager or no data yet the screen stays as it is; the DataLoaded event runs this
    // method again once data has come.
    if (!m_RaidManager || !m_RaidManager->data()) return;
    const auto& data = m_RaidManager->data();
    // An empty list does not count as first raids, so the countdown and the refresh buttons stay
    // on show when there is no raid at all.
    m_FirstRaids = data->isFirstRaids() && !data->GetRaids().empty();
    // Forced, because the units may be the same as at the last drawing while the text has to be
    // set anew.
    UpdateTime(true);
    if (m_RefreshButton) m_RefreshButton->gameObject().SetActive(!m_FirstRaids);
    // UpdateShownRecords passes the same two flags. With other flags its row count could differ
    // from m_Data, and it would then do a full redraw each time.
    m_Data = data->GetDataForGui(!m_FirstRaids, !m_FirstRaids);
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) : nullptr;
    FillTable();
    // The first visit after the unlock explains the mode.
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (unlockRecord && unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::Raid)) {
        // The unlock is marked as seen before the dialog opens, since Initialize can run again
        // while the player is still reading.
        unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::Raid, true);
        OnInfoClicked();
    }
}

// Builds the table anew from m_Data. The old records are emptied out first, and the empty-list
// sign and the bottom button are set even when there are no rows to show.
void RaidScreen::FillTable() {
    if (m_Table) m_Table->MakeEmpty();
    if (m_EmptyList) m_EmptyList->SetActive(m_Data.empty());
    if (m_BottomRefreshButton) m_BottomRefreshButton->gameObject().SetActive(!m_FirstRaids);
    // The width counts only once the top area has one. At a width of 0 the last good value stays,
    // at first 1000, so records do not collapse to nothing. It must be set before the table
    // starts, because GetItemSize reads it.
    if (m_TopArea && m_TopArea->size().x > 0) m_WidthForRecord = m_TopArea->size().x;
    if (!m_Table || m_Data.empty()) return;
    // The table gets callbacks rather than records. They hold this screen by plain pointer, and
    // their index is the position in m_Data.
    m_Table->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); },
        [this](int index) { return GetItemSize(index); });
}

// One set of callbacks for raid records, used both when a record is first rented and when
// UpdateShownRecords refills it, so the two paths cannot drift apart.
RaidRecordGui::Actions RaidScreen::RecordActions() {
    return {[this](const Engine::Ref<RaidSlot>& slot, const Engine::Transform& widget) { ShowOverlay(slot, widget); },
            [this](const Engine::Ref<Raid>& raid) { ShowInfo(raid); },
            [this](const Engine::Ref<Raid>& raid) { Complete(raid); }};
}

// Rents the record that fits the row: a raid if the row has one, else the refresh record, else the
// hint. GetItemSize tests in the same order; a new kind of row has to be added in both, and in
// FreeItem and UpdateShownRecords as well.
Engine::Ref<Engine::GameObject> RaidScreen::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_GuiPool || !m_Table) return {};
    const RaidScreenData& row = m_Data[static_cast<size_t>(index)];
    auto* parent = &m_Table->transform();
    if (row.raid) {
        auto record = m_GuiPool->Rent<RaidRecordGui>(parent);
        // The pool may give nothing, and then the table gets a null item instead of a half-filled
        // one.
        if (record) record->Initialize(row.raid, RecordActions());
        return record ? Engine::Ref<Engine::GameObject>(&record->gameObject()) : nullptr;
    }
    if (row.isRefreshButton()) {
        auto record = m_GuiPool->Rent<RaidRefreshRecordGui>(parent);
        // The record is given the sale found at the last full redraw, so the discount it shows
        // belongs to the same sale that Update watches.
        if (record) record->Initialize(m_Sale, [this] { OnRefreshClicked(); });
        return record ? Engine::Ref<Engine::GameObject>(&record->gameObject()) : nullptr;
    }
    auto record = m_GuiPool->Rent<RaidHintRecordGui>(parent);
    if (record) record->Initialize(row.playerLevel, row.vipLevel);
    return record ? Engine::Ref<Engine::GameObject>(&record->gameObject()) : nullptr;
}

void RaidScreen::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // The type list names the three kinds of record that GetItem rents.
    if (m_GuiPool) m_GuiPool->ReturnItem<RaidRecordGui, RaidRefreshRecordGui, RaidHintRecordGui>(item);
}

Engine::Vector2 RaidScreen::GetItemSize(int index) const {
    // The index is checked by at(), which throws when it is out of range, while GetItem answers a
    // bad index with a null item.
    const RaidScreenData& row = m_Data.at(static_cast<size_t>(index));
    const float height = row.raid ? kRecordHeight : row.isRefreshButton() ? kRefreshHeight : kHintHeight;
    return {m_WidthForRecord, height};
}

// Refills the records on show and leaves the table and its scroll position alone. That works only
// while the rows keep their number: when a claimed raid takes the list from 5 rows to 4, the
// indexes no longer match and the whole screen is drawn again.
void RaidScreen::UpdateShownRecords() {
    if (!m_RaidManager) return;
    const auto rows = m_RaidManager->data()->GetDataForGui(!m_FirstRaids, !m_FirstRaids);
    if (m_Data.empty() || rows.size() != m_Data.size()) {
        Initialize();
        return;
    }
    if (!m_Table) return;
    // The active records come with their table index, which is also the index into the fresh rows.
    // The size check above keeps that index in range.
    for (const auto& [index, record] : m_Table->GetActiveRecords<RaidRecordGui>())
        if (const auto& raid = rows[static_cast<size_t>(index)].raid) record->Initialize(raid, RecordActions());
    for (const auto& [index, record] : m_Table->GetActiveRecords<RaidRefreshRecordGui>())
        record->Initialize(m_Sale, [this] { OnRefreshClicked(); });
    for (const auto& [index, record] : m_Table->GetActiveRecords<RaidHintRecordGui>())
        record->Initialize(rows[static_cast<size_t>(index)].playerLevel, rows[static_cast<size_t>(index)].vipLevel);
}

// Puts the hero in the slot of the raid with this id and redraws the records. An id that matches
// no row does nothing, and the search ends at the first match.
void RaidScreen::SelectHero(const Engine::Ref<Hero>& hero, const std::string& raidId, int32_t slotIndex) {
    for (const RaidScreenData& row : m_Data)
        if (row.raid && row.raid->raidId() == raidId) {
            row.raid->SelectHero(hero, slotIndex);
            UpdateShownRecords();
            return;
        }
}

// Runs each frame through Update but sets the text only when the units on show have changed, which
// spares a formatting and a new text layout in the frames between.
void RaidScreen::UpdateTime(bool forced) {
    if (!m_RaidManager) return;
    const int32_t seconds = m_RaidManager->data()->timeTillNext();
    // First raids have no countdown and use the fixed mark -2. It differs from the starting value
    // -1, so the first call gets through even when it is not forced.
    const int32_t shown = m_FirstRaids ? -2 : RaidGui::ShownUnits(seconds);
    if (shown == m_ShownTime && !forced) return;
    m_ShownTime = shown;
    SetTime(seconds, !m_FirstRaids);
}

// Writes the countdown, or an empty text for first raids, and moves the two decorations to its
// sides. Without a text or localization the decorations stay where they are.
void RaidScreen::SetTime(int32_t seconds, bool showTime) {
    if (!m_TimeText || !localization) return;
    m_TimeText->SetText(
        showTime ? localization->LocalizeFormat("ID_NewRaidsIn",
                                                {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)})
                 : std::string());
    // The decorations frame the text, whatever its length.
    const float gap = (showTime ? m_TimeText->preferredWidth() / 2 : 0) + kTimeDecorationGap;
    if (m_TimeLeftDecoration)
        m_TimeLeftDecoration->SetAnchoredPosition({-gap, m_TimeLeftDecoration->anchoredPosition().y});
    if (m_TimeRightDecoration)
        m_TimeRightDecoration->SetAnchoredPosition({gap, m_TimeRightDecoration->anchoredPosition().y});
}

void RaidScreen::Update() {
    UpdateTime(false);
    // When the sale ends under the open screen, the redraw asks for the sale again and so replaces
    // m_Sale, and the refresh record loses its old discount.
    if (m_Sale && !m_Sale->isActive()) Initialize();
}

// Each event joined here has its counterpart in DisconnectEvents. A change of the ads refills only
// the shown records, while loaded data may bring other raids and so draws the whole screen.
void RaidScreen::ConnectEvents() {
    m_BackBadge.Set(m_NewsBadge, m_Notifications);
    m_BackBadge.Connect();
    if (m_Ads) m_Ads->AdStateUpdate.Add(this, &RaidScreen::UpdateShownRecords);
    if (!m_RaidManager) return;
    m_RaidManager->data()->DataLoaded.Add(this, &RaidScreen::Initialize);
    // The subscription lives in the bag, and clearing the bag in DisconnectEvents ends it.
    if (m_EventAggregator)
        m_Subscriptions.Add(m_EventAggregator->Subscribe<FinishRaidAction>(this, &RaidScreen::OnRaidFinished));
}

void RaidScreen::DisconnectEvents() {
    m_Subscriptions.Clear();
    m_BackBadge.Disconnect();
    if (m_Ads) m_Ads->AdStateUpdate.RemoveAll(this);
    if (!m_RaidManager) return;
    m_RaidManager->data()->DataLoaded.RemoveAll(this);
    // Selections of raids not sent do not outlive the screen.
    m_RaidManager->data()->UnselectHeroes();
    if (m_Overlay) m_Overlay->Hide();
}

// Nothing is read from the finished action; it only tells that the raids have changed. A hidden
// screen is skipped here.
void RaidScreen::OnRaidFinished(const Engine::Ref<FinishRaidAction>& /*finished*/) {
    if (gameObject().activeInHierarchy()) InitializeWhenIdle().Forget();
}

// Redraws after a finished raid, but waits for the dialogs to come to rest first, so the table
// does not change during their animations.
Engine::Task<> RaidScreen::InitializeWhenIdle() {
    // One waiting redraw is enough. If three raids finish during the wait, the second and third
    // call end here and the first one draws the result of all.
    if (std::exchange(m_Initializing, true)) co_return;
    // The frame's wait comes before the idle check, so that a dialog opened in the same frame as
    // the event has a chance to be noticed.
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this] { return !m_GuiModule || m_GuiModule->isDialogInIdleState(); });
    // Cleared before the redraw, so a raid that finishes from now on can ask for another one.
    m_Initializing = false;
    // The screen may have been closed during the wait, so the check made in OnRaidFinished is made
    // again.
    if (gameObject().activeInHierarchy()) Initialize();
}

void RaidScreen::ShowOverlay(const Engine::Ref<RaidSlot>& slotData, const Engine::Transform& widget) {
    // The tapped slot's position goes along so that the overlay can be placed by it.
    if (m_Overlay) m_Overlay->Show(slotData, widget.position());
}

void RaidScreen::ShowInfo(const Engine::Ref<Raid>& raid) {
    if (!m_RaidManager || !raid) return;
    // ShowDialog takes nothing but the dialog, so the raid's id is left in the manager, and it has
    // to be there before the dialog is shown.
    m_RaidManager->raidToShow = raid->raidId();
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::Complete(const Engine::Ref<Raid>& raid) {
    // A claim that is turned down ends here, so the result dialog opens only after Claim has
    // succeeded.
    if (!raid || !raid->Claim()) return;
    if (const auto dialog = m_ResultDialog ? m_ResultDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::OnBack() {
    // An open hero selection takes the back press for itself; only the next press leaves the
    // screen.
    if (m_Overlay && m_Overlay->isShown()) {
        m_Overlay->OnBackClickHide();
        return;
    }
    OnCloseClicked();
}

void RaidScreen::OnCloseClicked() {
    // A card search that led here goes back to where it began.
    if (m_ShortcutLocationManager && m_SearchForManager && m_ShortcutLocationManager->isSearchingForSomething())
        return m_SearchForManager->OpenSearchingScreen();
    // The hub opens scrolled to the raid mode, so the player lands at the button of the mode just
    // left.
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::Raid);
}

void RaidScreen::OnRefreshClicked() {
    if (const auto dialog = m_RefreshDialog ? m_RefreshDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::OnInfoClicked() {
    if (const auto dialog = m_RaidsInfoDialog ? m_RaidsInfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void RaidScreen::OnDestroy() {
    // The flag falls back to false, which makes the removal run once and matches the guard in
    // FirstInitialize. The base class is torn down last.
    if (std::exchange(m_Connected, false)) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
        if (m_RefreshButton) m_RefreshButton->onClick.RemoveAll(this);
        if (m_BottomRefreshButton) m_BottomRefreshButton->onClick.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
