/*
 * Keeps the leaderboards of alliance events on the device, one bracket per event id. Replies
 * arrive over the event bus, and StoreLeaderboard sorts them, picks out the player's alliance,
 * cuts the list to size, caches it and tells listeners. While an event dialog is open,
 * FollowEventDialogs keeps the base class updating, with requests built by GetServerAction.
 * Between replies, UpdateCurrentItem lifts the player's alliance by points known only to the
 * device. A change of event state drops the boards of events that have just ended.
 */
#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"

#include <algorithm>
#include <exception>

#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/dialog/EventDialog.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/tables/events/RegularEventsConfig.h"
#include "game/modes/leaderboards/EventBoardRows.h"
#include "game/modes/leaderboards/OwnAlliance.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventLeaderBoardClientCache);

namespace {

// Fallbacks for a setting that is absent or not positive.
constexpr int32_t kDefaultAllianceBoardSize = 100;
constexpr double kDefaultAllianceReloadSeconds = 60;

}  // namespace

void AllianceEventLeaderBoardClientCache::Describe(Engine::Type<AllianceEventLeaderBoardClientCache>& type) {
    type.Name("Kelvo::AllianceEventLeaderBoardClientCache").Base<Tarnwick::Core::GameManager>();
}

// The optional modules may be empty and are tested where used: without configurations the default
// board size applies, without the names manager preloading is skipped, and without the GUI module
// no dialog is followed.
void AllianceEventLeaderBoardClientCache::Construct(
    Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
    Engine::Ref<RegularEvents::EventsManager> eventsManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_GuiModule = std::move(guiModule.value);
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_EventsManager = std::move(eventsManager);
    m_AllianceManager = std::move(allianceManager.value);
    m_ConfigurationsModule = std::move(configurations.value);
    m_PreloadedNameCharactersManager = std::move(preloadedNames.value);
}

// Handlers are added before the base class is awaited, so nothing raised during that wait is
// missed. Bus subscriptions are released through disposables(), but the two plain events below are
// not and need their removal in Dispose.
Engine::Task<> AllianceEventLeaderBoardClientCache::InitAsync() {
    auto& bus = eventAggregator();
    disposables().Add(
        bus.Subscribe<GetAllianceEventLeaderboardAction>(this, &AllianceEventLeaderBoardClientCache::OnLeaderboard));
    disposables().Add(
        bus.Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &AllianceEventLeaderBoardClientCache::OnPlayerData));
    disposables().Add(bus.Subscribe<MenuLeft>(this, &AllianceEventLeaderBoardClientCache::OnMenuLeft));
    m_EventsManager->EventStateChanged.Add(this, &AllianceEventLeaderBoardClientCache::OnEventStateChanged);
    if (m_GuiModule)
        m_GuiModule->dialogStateMachine.StateChanged.Add(this, &AllianceEventLeaderBoardClientCache::OnDialogsChanged);
    co_await LeaderBoardCache::InitAsync();
}

void AllianceEventLeaderBoardClientCache::Dispose() {
    AllianceLeaderBoardCache::Dispose();
    if (m_EventsManager) m_EventsManager->EventStateChanged.RemoveAll(this);
    if (m_GuiModule) m_GuiModule->dialogStateMachine.StateChanged.RemoveAll(this);
}

// A player without an alliance gets no bracket, even if one is still cached from an earlier
// membership.
Engine::Ref<AllianceEventLeaderBoardClientCache::Bracket> AllianceEventLeaderBoardClientCache::GetEventData(
    const RegularEvents::AllianceRegularEvent& event) {
    if (allianceId().empty()) return {};
    return GetDataFromCache(event.eventId());
}

// A missing manager counts as 0 seconds, and 0 or less turns into the default of 60, so the
// interval is never zero.
double AllianceEventLeaderBoardClientCache::reloadSeconds() const {
    const int32_t seconds = m_AllianceManager ? m_AllianceManager->reloadTime() : 0;
    return seconds > 0 ? seconds : kDefaultAllianceReloadSeconds;
}

// Falls back to the default when the module, the table or the row is missing, or the value is not
// positive: a row of 50 gives 50, a row of 0 gives 100. The result is therefore at least 1 and can
// serve as a resize length.
int32_t AllianceEventLeaderBoardClientCache::maxLeaderBoardAlliances() const {
    if (!m_ConfigurationsModule) return kDefaultAllianceBoardSize;
    const auto table = m_ConfigurationsModule->GetConfig<RegularEventsConfig>("RegularEventsConfig");
    const auto row = table ? table->GetRow(RegularEventsConfig::Ids::LeaderboardSize) : nullptr;
    return row && row->Value() > 0 ? row->Value() : kDefaultAllianceBoardSize;
}

std::optional<AllianceLook> AllianceEventLeaderBoardClientCache::OwnLook() const {
    return OwnAlliance::LookOf(m_AllianceManager);
}

std::string AllianceEventLeaderBoardClientCache::allianceId() const { return OwnAlliance::IdOf(m_AllianceManager); }

// An unknown event, or event data not loaded yet, counts as 0 points.
int32_t AllianceEventLeaderBoardClientCache::PointsIn(const std::string& eventId) const {
    const auto& data = m_EventsManager->data();
    const auto event = data ? data->GetEvent(eventId) : nullptr;
    return event ? event->eventPoints() : 0;
}

// Builds the player's own row from local data for a reply that does not contain it. The result is
// empty when the player's alliance has no look to show.
Engine::Ref<EventLeaderBoardAlliance> AllianceEventLeaderBoardClientCache::CreateCurrentAllianceData(
    const std::string& eventId) const {
    const auto look = OwnLook();
    return look ? OwnRow(*look, PointsIn(eventId)) : nullptr;
}

// A reply that throws while being stored is logged here, so the exception does not travel on into
// the bus that delivered it.
void AllianceEventLeaderBoardClientCache::OnLeaderboard(const Engine::Ref<GetAllianceEventLeaderboardAction>& action) {
    try {
        if (action) StoreLeaderboard(*action);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "AllianceEventLeaderBoardClientCache::OnLeaderboard");
    }
}

void AllianceEventLeaderBoardClientCache::StoreLeaderboard(const GetAllianceEventLeaderboardAction& action) {
    const std::string& id = action.leaderboardId;
    // Comes before the check for an empty reply, so a request that brought no data also counts as
    // answered.
    ServerResponded(id);
    const auto& reply = action.serverResult();
    if (!reply) return;
    auto bracket = BracketOf(reply->currentAlliancePosition, reply->size, reply->alliances, allianceId());
    auto& items = bracket->items;
    // Sorting precedes the cut, so the rows dropped are the lowest placed and not merely the last
    // received.
    Sort(items);
    // The player's alliance stays at hand when it falls outside the rows shown.
    const auto own = std::ranges::find_if(items, [](const auto& row) { return row->isCurrentItem; });
    // Has to happen before the resize. With a limit of 100 and the own alliance in row 140, the
    // list ends at 100 while currentItem still holds the row.
    bracket->currentItem = own != items.end() ? *own : CreateCurrentAllianceData(id);
    if (static_cast<int32_t>(items.size()) > maxLeaderBoardAlliances())
        items.resize(static_cast<size_t>(maxLeaderBoardAlliances()));
    // The bracket is cached before listeners are told, so a listener that reads the cache finds
    // the new data.
    AddToCache(bracket, id);
    PreloadNames(reply->alliances);
    InvokeDataUpdatedAction(id);
}

void AllianceEventLeaderBoardClientCache::PreloadNames(
    const std::vector<Engine::Ref<AllianceLeaderBoardItemDataRaw>>& rows) const {
    if (!m_PreloadedNameCharactersManager) return;
    // A name is shown with its tag in brackets.
    std::vector<std::string> texts{" []"};
    for (const auto& row : rows) {
        if (!row) continue;
        texts.push_back(row->name);
        texts.push_back(row->tag);
    }
    m_PreloadedNameCharactersManager->Preload(texts);
}

void AllianceEventLeaderBoardClientCache::Sort(std::vector<Engine::Ref<EventLeaderBoardAlliance>>& items) const {
    // SortItems compares three ways, and a negative result puts a first. Testing for less than 0
    // keeps equal rows from each claiming to precede the other, which std::ranges::sort requires.
    std::ranges::sort(items, [this](const auto& a, const auto& b) { return SortItems(*a, *b) < 0; });
}

// Changes the cached bracket in place and does nothing without fresh data, an own alliance or a
// current row.
void AllianceEventLeaderBoardClientCache::UpdateCurrentItem(const std::string& id) {
    if (!HasFreshData(id)) return;
    const auto bracket = StoredBracket(id);
    const auto look = OwnLook();
    if (!look || !bracket->currentItem) return;
    const int64_t now = currentServerTimeStamp();
    const int32_t points = PointsIn(id);
    // The device's total is never below what the server counted: points not yet sent come on top.
    const auto update = [&](EventLeaderBoardAlliance& row) {
        // With 500 points from the server and 530 on the device the row gets 530; with 480 on the
        // device it stays at 500.
        return row.UpdateAlliance(*look, std::max(row.points(), points), now);
    };
    if (!update(*bracket->currentItem)) return;
    auto& items = bracket->items;
    const auto own = std::ranges::find_if(items, [](const auto& row) { return row->isCurrentItem; });
    // An alliance outside the rows shown has its currentItem updated, but its position stays as
    // stored, since the list cannot tell its place.
    if (own == items.end()) return;
    // The list's row and currentItem can be one object, which is then already updated; a separate
    // one needs the same update before sorting.
    if (*own != bracket->currentItem) update(**own);
    // The reference is copied because after the sort the iterator points at whichever row took
    // that spot. The copy is then searched for, and its index plus one is the place: index 4 is
    // place 5.
    const auto row = *own;
    Sort(items);
    const auto place = static_cast<int32_t>(std::ranges::find(items, row) - items.begin()) + 1;
    Engine::Log::Info("AllianceEventCache Changed your alliance position {} -> {}", bracket->position, place);
    bracket->position = place;
}

void AllianceEventLeaderBoardClientCache::OnEventStateChanged() {
    if (const auto& data = m_EventsManager->data())
        Forget(EventBoardRows::JustEndedBoards<RegularEvents::AllianceRegularEvent>(m_Cache, *data,
                                                                                    currentServerTimeStamp()));
}

// The event handler cannot wait, so the task is started and left to finish by itself.
void AllianceEventLeaderBoardClientCache::OnDialogsChanged() { FollowEventDialogs().Forget(); }

Engine::Task<> AllianceEventLeaderBoardClientCache::FollowEventDialogs() {
    // Updating is neither started nor stopped while a screen change is under way.
    if (!m_GuiModule || !m_GuiModule->isScreenStateMachineInIdleState()) co_return;
    // Dialogs, event and alliance are read after this wait, so the decision rests on their state
    // at that point and not at the time of the call.
    co_await m_PlayerManager->waitForPlayerData();
    // The current event's board is asked again while one of its dialogs is open, to a member of an alliance.
    const bool open = std::ranges::any_of(m_GuiModule->visibleDialogs,
                                          [](const auto& dialog) { return dialog.Lock().template Is<EventDialog>(); });
    const auto event = m_EventsManager->currentEvent().As<RegularEvents::AllianceRegularEvent>();
    const bool follow = open && event && m_AllianceManager && m_AllianceManager->isInAlliance();
    // Acts only when the wanted state differs from the current one, so opening a second dialog
    // does not restart updating that already runs.
    if (!isUpdating() && follow)
        StartUpdatingAlliances(event->eventId());
    else if (isUpdating() && !follow)
        StopUpdatingAlliances();
}

// The alliance id is read anew for each request, so a request made after a change of alliance
// carries the new id.
Engine::Ref<Tarnwick::Core::ServerAction> AllianceEventLeaderBoardClientCache::GetServerAction(const std::string& id) {
    return Engine::New<GetAllianceEventLeaderboardAction>(id, allianceId());
}

}  // namespace Kelvo
