/*
 * Serves solo event boards from a cache and lays the player's locally counted points over the
 * server's rows. A read through GetData either returns a fresh bracket, with the own row placed
 * anew, or starts a request and returns nothing. The reply arrives separately over the event bus,
 * is stored by StoreLeaderboard and announced through DataUpdated. Replies carrying player data
 * empty the whole cache, while a change of event state drops just the boards whose event has just
 * ended.
 */
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

#include <algorithm>
#include <exception>

#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/tables/events/RegularEventsConfig.h"
#include "game/modes/leaderboards/CurrentPlayerRow.h"
#include "game/modes/leaderboards/EventBoardRows.h"
#include "game/start/server/leaderboards/LeaderboardActions.h"

namespace Kelvo {

KELVO_REGISTER(LeaderBoardClientCache);

namespace {

constexpr int32_t kDefaultLeaderboardSize = 100;

}  // namespace

void LeaderBoardClientCache::Describe(Engine::Type<LeaderBoardClientCache>& type) {
    type.Name("Kelvo::LeaderBoardClientCache").Base<Tarnwick::Core::GameManager>();
}

// The optional managers may be empty, and the code below copes with that: without configurations
// the default board size applies, without player details the row has an empty look, without heroes
// it has no portrait hero, and without the name manager nothing is preloaded.
void LeaderBoardClientCache::Construct(
    Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
    Engine::Ref<RegularEvents::EventsManager> eventsManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames) {
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_EventsManager = std::move(eventsManager);
    m_ConfigurationsModule = std::move(configurations.value);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_HeroManager = std::move(heroManager.value);
    m_PreloadedNameCharactersManager = std::move(preloadedNames.value);
}

Engine::Task<> LeaderBoardClientCache::InitAsync() {
    auto& bus = eventAggregator();
    disposables().Add(bus.Subscribe<GetEventLeaderboardAction>(this, &LeaderBoardClientCache::OnLeaderboard));
    disposables().Add(bus.Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &LeaderBoardClientCache::OnPlayerData));
    // The two bus subscriptions end with disposables(), but this handler is not held there, so
    // Dispose has to remove it by hand.
    m_EventsManager->EventStateChanged.Add(this, &LeaderBoardClientCache::OnEventStateChanged);
    co_await LeaderBoardCache::InitAsync();
}

void LeaderBoardClientCache::Dispose() {
    LeaderBoardCache::Dispose();
    // The manager is still empty if Construct has not run.
    if (m_EventsManager) m_EventsManager->EventStateChanged.Remove(this, &LeaderBoardClientCache::OnEventStateChanged);
}

// With the inherited 30 seconds, a board stored at second 1000 is served up to second 1029; a read
// at 1030 drops it and asks again.
Engine::Ref<LeaderBoardClientCache::Bracket> LeaderBoardClientCache::GetData(
    const RegularEvents::SoloRegularEvent& event) {
    return GetDataFromCache(event.eventId());
}

// A missing module, table or row, and also a value of 0 or less, all lead to the default of 100,
// so the result is always positive.
int32_t LeaderBoardClientCache::maxLeaderBoardPlayers() const {
    if (!m_ConfigurationsModule) return kDefaultLeaderboardSize;
    const auto table = m_ConfigurationsModule->GetConfig<RegularEventsConfig>("RegularEventsConfig");
    const auto row = table ? table->GetRow(RegularEventsConfig::Ids::LeaderboardSize) : nullptr;
    return row && row->Value() > 0 ? row->Value() : kDefaultLeaderboardSize;
}

const std::string& LeaderBoardClientCache::playerId() const { return m_PlayerManager->data()->playerId(); }

// Gives 0 both for an unknown event and while no event data is loaded; ProcessFreshData then
// leaves the board untouched.
int32_t LeaderBoardClientCache::PointsIn(const std::string& eventId) const {
    const auto& data = m_EventsManager->data();
    const auto event = data ? data->GetEvent(eventId) : nullptr;
    return event ? event->eventPoints() : 0;
}

Engine::Ref<EventLeaderBoardPlayer> LeaderBoardClientCache::CreateCurrentPlayer(const std::string& eventId,
                                                                                int64_t updateTime) const {
    const auto raw = m_PlayerManager->data()->CreateEventLeaderBoardCurrentPlayer(
        CurrentPlayerLook(*m_PlayerManager, m_PlayerDetailManager.get()), PointsIn(eventId), updateTime);
    auto hero = m_HeroManager ? m_HeroManager->GetPortraitHero(raw.icon) : Engine::Ref<Hero>();
    return Engine::New<EventLeaderBoardPlayer>(std::move(hero), raw.playerId, raw);
}

// Exceptions are logged here and do not reach the bus. StorePointsReply frees the pending id
// before it builds the bracket, so a failure while building still lets a later read ask again.
void LeaderBoardClientCache::OnLeaderboard(const Engine::Ref<GetEventLeaderboardAction>& action) {
    try {
        if (action) StoreLeaderboard(*action);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "LeaderBoardClientCache::OnLeaderboard");
    }
}

void LeaderBoardClientCache::StoreLeaderboard(const GetEventLeaderboardAction& action) {
    StorePointsReply(action, m_HeroManager.get(), playerId());
}

void LeaderBoardClientCache::ProcessFreshData(const std::string& id) {
    // A player without points in the event is not on its board: the list stays as the server sent it.
    if (PointsIn(id) > 0) UpdateCurrentItem(id);
}

void LeaderBoardClientCache::UpdateCurrentItem(const std::string& id) {
    // StoredBracket gives an empty reference for an unknown id, so this check must come before the
    // dereference below.
    if (!HasFreshData(id)) return;
    const int64_t now = currentServerTimeStamp();
    // This edits the cached bracket itself, so readers holding it see the change. The lambda may
    // run twice: once with the current time, and again with the old row's time when the points are
    // equal.
    EventBoardRows::PlaceCurrentPlayer(
        *StoredBracket(id), [&](int64_t updateTime) { return CreateCurrentPlayer(id, updateTime); }, now,
        maxLeaderBoardPlayers());
}

Engine::Ref<Tarnwick::Core::ServerAction> LeaderBoardClientCache::GetServerAction(const std::string& id) {
    return Engine::New<GetEventLeaderboardAction>(id);
}

// Forget also clears the pending mark, so the next read sends a new request even if an older one
// is in flight. For an event in state Ended with its end at 1000, a call at 997 drops the board
// and one at 1010 keeps it. Ids that are pending but have no stored board are not looked at.
void LeaderBoardClientCache::OnEventStateChanged() {
    if (const auto& data = m_EventsManager->data())
        Forget(
            EventBoardRows::JustEndedBoards<RegularEvents::SoloRegularEvent>(m_Cache, *data, currentServerTimeStamp()));
}

}  // namespace Kelvo
