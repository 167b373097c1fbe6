/*
 * Lays out and runs the hub's scrolling list of game modes. Initialize refreshes the buttons,
 * picks the featured events, fills pooled records with them and then stacks the visible rows from
 * the top down. It runs again when server data arrives, when events are created, and when Update
 * sees a featured event end or the holiday banner change. The layout and the scroll offsets both
 * read the same chosen events and shown flags, so these have to be set before rows are placed.
 * Records are rented while laying out and go back to the pool when the screen is disabled.
 */
#include "game/menu/hub/GameModesScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventsGuiNotification.h"
#include "game/menu/events/RegularEventGuiRecord.h"
#include "game/menu/events/dialog/EventDialog.h"
#include "game/menu/features/carousel/FeatureWidget.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/modes/arena/gui/HolidayArenaGameModeButton.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(GameModesScreen);

namespace {

using GameMode = GameModesGui::GameMode;

// A missing row counts as height 0, so sums over rows work in layouts that lack some of them.
float Height(const Engine::Ref<Engine::RectTransform>& row) { return row ? row->size().y : 0; }

// Puts a row at the running total and moves the total past it. The offset is negated because the
// list grows downwards: with a total of 122 and a row 300 high, the row goes to y -122 and the
// total becomes 422. A missing row leaves the total alone, so no gap appears.
void Place(const Engine::Ref<Engine::RectTransform>& row, float& total) {
    if (!row) return;
    row->SetAnchoredPosition({row->anchoredPosition().x, -total});
    total += Height(row);
}

}  // namespace

void GameModesScreen::Construct(Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager,
                                Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                                Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_LockedGuiManager = std::move(lockedGuiManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_EventsManager = std::move(eventsManager.value);
    m_Pool = std::move(pool.value);
    m_GuiNotificationManager = std::move(guiNotificationManager.value);
    m_DialogCache = std::move(dialogCache.value);
    // The menu itself is not kept, just its reference to the event dialog; without a menu, a click
    // on a featured event opens no dialog.
    if (menu.value) m_EventDialog = menu.value->Reference<EventDialog>();
}

// Gathers the mode buttons the layout really has, so callers can loop without null checks. The
// pointers are borrowed from the screen's own references, so the list is built afresh for each use
// and not stored.
std::vector<GameModeButton*> GameModesScreen::buttons() const {
    std::vector<GameModeButton*> all;
    for (GameModeButton* button : {static_cast<GameModeButton*>(m_CampaignGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_RaidsGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_DarkZoneGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_ArenaGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_DailyOpsGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_EventsGameModeButton.get()),
                                   static_cast<GameModeButton*>(m_MultiplayerGameModeButton.get())})
        if (button) all.push_back(button);
    return all;
}

void GameModesScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    for (GameModeButton* button : buttons()) button->FirstInitialize();
    if (m_SocialLinksGui) m_SocialLinksGui->FirstInitialize();
}

// Must stand being run many times on a showing screen: flags and event choices are overwritten,
// and records already rented are used again rather than rented anew. The order matters, since the
// banner's state decides the choice of events, the events decide the records, and the row layout
// reads all of these.
void GameModesScreen::Initialize() {
    GUIScreen::Initialize();
    Engine::Log::Info("GameModeScreen Called Initialize of screen");
    // A new player's hub holds still until every tutorial is through.
    if (m_ScrollRect) m_ScrollRect->SetEnabled(!m_TutorialManager || m_TutorialManager->allTutorialsComplete());
    for (GameModeButton* button : buttons()) button->Initialize();
    const auto holidayArena = holidayArenaButton();
    // Taken before CheckSeason and kept, so that Update can compare the banner's later state with
    // the one this layout was made for.
    m_HolidayArenaShown = holidayArena && holidayArena->isShown();
    if (holidayArena && !m_HolidayArenaShown) holidayArena->CheckSeason();
    if (m_OptionalRow0A) m_OptionalRow0A->gameObject().SetActive(m_HolidayArenaShown);
    // Without the manager the links count as locked and their row is hidden. LayOutRows later
    // reads that row's active state, so it has to be set before then.
    const bool linksLocked = !m_LockedGuiManager || m_LockedGuiManager->areSocialLinksLocked();
    if (m_PermanentRow5) m_PermanentRow5->gameObject().SetActive(!linksLocked);
    ChooseFeaturedEvents();
    LayOutFeaturedRecords();
    LayOutRows();
}

void GameModesScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    disposables().Add(m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
            // A hidden screen ignores new data. OnDisable has given its records back, and an
            // Initialize here would rent some again.
            if (!gameObject().activeInHierarchy()) return;
            Engine::Log::Info("GameModesScreen Data loaded");
            Initialize();
        }));
    // The data object is remembered so that DisconnectEvents detaches from the very object
    // attached to here, even if the manager has a different one by then.
    m_ConnectedEventsData = m_EventsManager ? m_EventsManager->data() : nullptr;
    if (m_ConnectedEventsData) m_ConnectedEventsData->EventsCreated.Add(this, &GameModesScreen::OnEventsCreated);
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Add(this, &GameModesScreen::OnNotificationUpdated);
}

void GameModesScreen::DisconnectEvents() {
    GUIScreen::DisconnectEvents();
    if (m_ConnectedEventsData) m_ConnectedEventsData->EventsCreated.Remove(this, &GameModesScreen::OnEventsCreated);
    m_ConnectedEventsData = {};
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Remove(this, &GameModesScreen::OnNotificationUpdated);
}

void GameModesScreen::OnDisable() {
    GUIScreen::OnDisable();
    ReturnAllRecords();
}

void GameModesScreen::OnEventsCreated() {
    Engine::Log::Info("GameModesScreen Events loaded");
    Initialize();
}

void GameModesScreen::OnNotificationUpdated(Engine::Ref<GuiNotification> notification) {
    // A null notification is taken as possibly concerning events, so it refreshes the records too;
    // other kinds of notification are ignored.
    if (!notification || notification.Is<EventsGuiNotification>()) LayOutRecordsWhenDialogsIdle().Forget();
}

// Waits frame by frame while the GUI module reports a dialog as not idle, then refills the records
// from the events chosen at that time. If dialogs are idle already, or there is no module, it does
// not wait at all.
Engine::Task<> GameModesScreen::LayOutRecordsWhenDialogsIdle() {
    while (m_GuiModule && !m_GuiModule->isDialogInIdleState()) co_await Engine::Wait::NextFrame();
    LayOutFeaturedRecords();
}

// Splits the featured events into one secondary event and up to two others, in the order the data
// gives them. For A, S, B, C with S secondary, S gets its own row and A and B are the others.
// While the holiday banner shows, no secondary is picked, so S is treated like the rest and the
// others are A and S.
void GameModesScreen::ChooseFeaturedEvents() {
    m_FeaturedSecondaryEvent = {};
    m_FeaturedEvents.clear();
    // The old choice is cleared before this return, so without event data the event rows are
    // hidden instead of keeping stale events.
    if (!m_EventsManager || !m_EventsManager->data()) return;
    const auto featured = m_EventsManager->data()->featuredEvents();
    // The holiday arena's banner and the secondary event's row never show together.
    if (!m_HolidayArenaShown) {
        const auto secondary =
            std::find_if(featured.begin(), featured.end(), [](const auto& event) { return event->isSecondary(); });
        if (secondary != featured.end()) m_FeaturedSecondaryEvent = *secondary;
    }
    for (const auto& event : featured) {
        if (m_FeaturedEvents.size() == kFeaturedEventCount) break;
        if (event != m_FeaturedSecondaryEvent) m_FeaturedEvents.push_back(event);
    }
}

void GameModesScreen::LayOutFeaturedRecords() {
    const auto click = [this](const Engine::Ref<RegularEvents::RegularEvent>& event) { OnFeaturedEventClicked(event); };
    if (m_FeaturedSecondaryEvent) {
        if (!m_SecondaryEventGuiRecords) m_SecondaryEventGuiRecords = RentRecord(m_OptionalRow0B);
        if (m_SecondaryEventGuiRecords) m_SecondaryEventGuiRecords->Initialize(m_FeaturedSecondaryEvent, click);
    } else {
        ReturnRecord(m_SecondaryEventGuiRecords);
    }
    // Rents just the records that are lacking. The first goes into optional row 1 and the second
    // into optional row 2, which fits the limit of two events.
    while (m_EventGuiRecords.size() < m_FeaturedEvents.size()) {
        auto record = RentRecord(m_EventGuiRecords.empty() ? m_OptionalRow1 : m_OptionalRow2);
        // RentRecord gives nothing without a pool or a row; stopping here keeps the loop from
        // running forever.
        if (!record) break;
        m_EventGuiRecords.push_back(std::move(record));
    }
    // Surplus records are taken from the back, so the one that stays is still in the first row.
    while (m_EventGuiRecords.size() > m_FeaturedEvents.size()) {
        ReturnRecord(m_EventGuiRecords.back());
        m_EventGuiRecords.pop_back();
    }
    // Runs over the records, not the events: there can be fewer records when renting failed, but
    // never more after the loop above.
    for (size_t i = 0; i < m_EventGuiRecords.size(); ++i) m_EventGuiRecords[i]->Initialize(m_FeaturedEvents[i], click);
    if (m_OptionalRow0B) m_OptionalRow0B->gameObject().SetActive(m_FeaturedSecondaryEvent != nullptr);
    if (m_OptionalRow1) m_OptionalRow1->gameObject().SetActive(!m_FeaturedEvents.empty());
    if (m_OptionalRow2) m_OptionalRow2->gameObject().SetActive(m_FeaturedEvents.size() >= 2);
}

Engine::Ref<RegularEventGuiRecord> GameModesScreen::RentRecord(const Engine::Ref<Engine::RectTransform>& row) {
    if (!m_Pool || !row) return {};
    auto record = m_Pool->Rent<RegularEventGuiRecord>(&row->transform());
    if (!record) return {};
    // The record fills the row's width and sits in its middle.
    record->transform().SetLocalScale({1, 1, 1});
    if (const auto rect = record->GetComponent<Engine::RectTransform>()) {
        // Anchors at 0 and 1 with both x offsets at 0 stretch the record across the row. The
        // offsets are set after the anchors, and their y values are written back unchanged to
        // leave the vertical extent alone.
        rect->SetAnchorMin({0, 0.5F});
        rect->SetAnchorMax({1, 0.5F});
        rect->SetPivot({rect->pivot().x, 0.5F});
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
        rect->SetOffsetMin({0, rect->offsetMin().y});
        rect->SetOffsetMax({0, rect->offsetMax().y});
    }
    return record;
}

void GameModesScreen::ReturnRecord(Engine::Ref<RegularEventGuiRecord>& record) {
    if (m_Pool) m_Pool->ReturnItem(record);
}

// After this the list of records is empty, so the next layout rents records for the featured
// events again.
void GameModesScreen::ReturnAllRecords() {
    ReturnRecord(m_SecondaryEventGuiRecords);
    for (auto& record : m_EventGuiRecords) ReturnRecord(record);
    m_EventGuiRecords.clear();
}

void GameModesScreen::OnFeaturedEventClicked(const Engine::Ref<RegularEvents::RegularEvent>& event) {
    if (!event || !m_EventsManager) return;
    // The event is made current before its dialog is asked for, and stays current even when the
    // dialog cannot be opened.
    m_EventsManager->SetCurrentEvent(event);
    if (m_DialogCache && m_EventDialog && m_GuiModule)
        EventDialog::ShowFor(event->eventId(), *m_DialogCache, *m_GuiModule, *m_EventDialog);
}

bool GameModesScreen::anyFeaturedEventEnded() const {
    return std::any_of(m_FeaturedEvents.begin(), m_FeaturedEvents.end(),
                       [](const auto& event) { return event->currentState() != RegularEvents::State::Active; });
}

Engine::Ref<HolidayArenaGameModeButton> GameModesScreen::holidayArenaButton() const {
    return m_OptionalRow0A ? m_OptionalRow0A->GetComponentInChildren<HolidayArenaGameModeButton>(true) : nullptr;
}

// An ended event rebuilds the whole screen and skips the other checks for this frame. A change in
// the feature row needs just a new stacking of the rows, while a change of the banner needs a full
// Initialize, because it also affects which events are featured.
void GameModesScreen::Update() {
    if (anyFeaturedEventEnded()) return Initialize();
    if (featureRowShown() != m_FeatureRowShown) LayOutRows();
    // The holiday arena's banner comes and goes with its season.
    const auto holidayArena = holidayArenaButton();
    // Initialize stores the banner's new state, so this comparison rests again until the next
    // change.
    if (!holidayArena || holidayArena->isShown() == m_HolidayArenaShown) return;
    holidayArena->CheckSeason();
    Initialize();
}

bool GameModesScreen::featureRowShown() const {
    const auto widget = m_FeatureRow ? m_FeatureRow->GetComponent<FeatureWidget>() : nullptr;
    return widget && widget->hasFeatures();
}

// Stacks the rows in their fixed order, leaving out those not shown, so the rows below close up.
// It sets positions and the content's height; apart from the feature row's flag, what is shown has
// been decided before. With four permanent rows of 200 and nothing else, the rows start at 122,
// 322, 522 and 722, and the content is 922 + 26 = 948 high.
void GameModesScreen::LayOutRows() {
    float total = kTopSpace;
    // The feature carousel heads the list while it has cards.
    m_FeatureRowShown = featureRowShown();
    if (m_FeatureRowShown) Place(m_FeatureRow, total);
    if (m_HolidayArenaShown) Place(m_OptionalRow0A, total);
    if (m_FeaturedSecondaryEvent) Place(m_OptionalRow0B, total);
    Place(m_PermanentRow1, total);
    if (!m_FeaturedEvents.empty()) Place(m_OptionalRow1, total);
    Place(m_PermanentRow2, total);
    if (m_FeaturedEvents.size() >= 2) Place(m_OptionalRow2, total);
    Place(m_PermanentRow3, total);
    Place(m_PermanentRow4, total);
    if (m_PermanentRow5 && m_PermanentRow5->gameObject().activeSelf()) Place(m_PermanentRow5, total);
    if (m_ViewContent) m_ViewContent->SetSizeDelta({m_ViewContent->sizeDelta().x, total + kBottomSpace});
}

// Adds up the heights above the mode's row and then half of the row itself. The conditions have to
// follow the order in LayOutRows, or scrolling would miss the row. With no feature row or events
// and rows of 200, Arena gives 122 + 200 + 100 = 422, the middle of the second row.
float GameModesScreen::OffsetOf(GameMode gameMode) const {
    Engine::Ref<Engine::RectTransform> row;
    switch (gameMode) {
        case GameMode::Raid:
        case GameMode::HardMode:
        case GameMode::NormalMode:
            row = m_PermanentRow1;
            break;
        case GameMode::DarkZone:
        case GameMode::Arena:
            row = m_PermanentRow2;
            break;
        case GameMode::DailyOp:
        case GameMode::Event:
            row = m_PermanentRow3;
            break;
        case GameMode::Multiplayer:
            row = m_PermanentRow4;
            break;
        default:
            return 0;
    }
    // The holiday arena's row is not counted: the list scrolls as if it were not there.
    float total = kTopSpace;
    if (m_FeatureRowShown) total += Height(m_FeatureRow);
    if (m_FeaturedSecondaryEvent) total += Height(m_OptionalRow0B);
    // These flags build on each other: rows 3 and 4 are below both row 1 and row 2, and row 4 also
    // adds row 3. An optional event row counts for the modes that stand under it.
    const bool belowRow1 = row != m_PermanentRow1;
    const bool belowRow2 = belowRow1 && row != m_PermanentRow2;
    if (belowRow1) total += Height(m_PermanentRow1) + (!m_FeaturedEvents.empty() ? Height(m_OptionalRow1) : 0);
    if (belowRow2) total += Height(m_PermanentRow2) + (m_FeaturedEvents.size() >= 2 ? Height(m_OptionalRow2) : 0);
    if (row == m_PermanentRow4) total += Height(m_PermanentRow3);
    return total + Height(row) / 2;
}

float GameModesScreen::ScrollPosition(float offset, float contentHeight, float viewportHeight) {
    return GuiScrollHelper::GetYSimple(offset, contentHeight, viewportHeight);
}

void GameModesScreen::ShowScreenScrolledTo(GameMode gameMode) {
    m_GuiModule->ShowScreen(Engine::Ref<GameModesScreen>(this));
    ScrollAfterAFrame(gameMode).Forget();
}

// Works on the content a frame after the screen was asked to show, so the heights are read then
// and not at the time of the call.
Engine::Task<> GameModesScreen::ScrollAfterAFrame(GameMode gameMode) {
    co_await Engine::Wait::NextFrame();
    if (!m_ScrollContent) co_return;
    const auto* parent = m_ScrollContent->transform().parent();
    const auto parentRect = parent ? parent->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    // The view's height is that of the content's parent; without a parent rectangle the screen's
    // height stands in.
    const float viewport = parentRect ? parentRect->size().y : static_cast<float>(Engine::Screen::height());
    const float position = ScrollPosition(OffsetOf(gameMode), Height(m_ScrollContent), viewport);
    m_ScrollContent->SetAnchoredPosition({m_ScrollContent->anchoredPosition().x, position});
}

void GameModesScreen::Show() {
    GUIScreen::Show();
    // Each plain showing starts at the top of the list; ShowScreenScrolledTo sets its own position
    // a frame after its call.
    if (m_ViewContent) m_ViewContent->SetAnchoredPosition({m_ViewContent->anchoredPosition().x, 0});
}

void GameModesScreen::OnBack() {
    GUIScreen::OnBack();
    if (!m_ConfirmDialog) {
        Engine::Log::Warning("GameModesScreen has no confirm dialog to ask whether to quit");
        return;
    }
    // The game quits just when the answer is true; any other answer leaves the hub as it is.
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        localization->Localize("ID_Quit"), localization->Localize("ID_DoYouReallyWantToQuitKelvo"),
        [](bool quit) {
            if (quit) Engine::InputSystem::Quit();
        },
        localization->Localize("ID_Quit"), localization->Localize("ID_Cancel"), false));
}

}  // namespace Kelvo
