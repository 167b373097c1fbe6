/*
 * Keeps the list of applications fresh by polling the server while a suitable screen is open. A
 * screen change leads through FollowScreen to StartUpdating or StopUpdating; the running
 * RefreshLoop sleeps until m_NextUpdateTime and then calls Fetch. The reply comes back as an
 * event, and Store replaces the list and raises RequestsUpdated. Readers share m_NextUpdateTime
 * with the loop: asking for an old list moves it to now, which wakes a sleeping loop early.
 */
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/alliance/AllianceServerActions.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoJoinAllianceRequestDataRaw.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manage/AllianceManageScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/requests/JoinRequest.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceJoinRequestsCache);

void AllianceJoinRequestsCache::Describe(Engine::Type<AllianceJoinRequestsCache>& type) {
    type.Name("Kelvo::Alliances::AllianceJoinRequestsCache").Base<AllianceServerCache>();
}

namespace {

using RequestsAction = Tarnwick::Core::GetAllianceJoinRequestsServerAction<KelvoJoinAllianceRequestDataRaw>;
constexpr int64_t kSecondsADay = 86400;

}  // namespace

Engine::Task<> AllianceJoinRequestsCache::InitAsync() {
    co_await GameManager::InitAsync();
    m_Alliances->UseCaches({}, Engine::Ref<AllianceJoinRequestsCache>(this));
    disposables().Add(eventAggregator().Subscribe<RequestsAction>(
        this, [this](const Engine::Ref<RequestsAction>& action) { OnRequestsLoaded(action.As<Engine::Object>()); }));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &AllianceJoinRequestsCache::OnMenuLeft));
    if (m_GuiModule)
        m_GuiModule->screenStateMachine.StateChanged.Add(this, &AllianceJoinRequestsCache::OnScreenStateChanged);
}

void AllianceJoinRequestsCache::Dispose() {
    StopUpdating();
    if (m_GuiModule) m_GuiModule->screenStateMachine.StateChanged.RemoveAll(this);
    GameManager::Dispose();
}

// Days turned into seconds, widened before multiplying so that the product is 64-bit: 3 days give
// 259200.
int64_t AllianceJoinRequestsCache::lifetime() const {
    return static_cast<int64_t>(m_Alliances->Constant(AllianceManager::Ids::joinRequestExpireDays)) * kSecondsADay;
}

double AllianceJoinRequestsCache::cacheTime() const {
    return m_Alliances->Constant(AllianceManager::Ids::cacheMembersFor);
}

AllianceJoinRequestsCache::Requests AllianceJoinRequestsCache::GetJoinRequests(bool forNotification) {
    if (!m_Alliances->isInAlliance() || !m_Alliances->data()->canAccessSettings()) return {};
    // Fresh means strictly younger than the cache time: stored at 1000 with a cache time of 60,
    // the list is served up to 1059 and is old from 1060.
    if (static_cast<double>(now()) < static_cast<double>(m_CacheStoreTime) + cacheTime()) return m_Cache;
    // This sends no request itself. It only brings the loop's deadline forward, so nothing is
    // fetched while the loop is not running.
    m_NextUpdateTime = static_cast<double>(now());
    return forNotification ? m_Cache : Requests();
}

void AllianceJoinRequestsCache::RemoveJoinRequest(const Engine::Ref<JoinRequest>& request) {
    if (m_Cache.empty()) return;
    const auto found = std::find_if(m_Cache.begin(), m_Cache.end(), [&](const Engine::Ref<JoinRequest>& stored) {
        // Matched by player id, so another object for the same applicant will do; a null request
        // matches nothing. Listeners are told even when no entry was found, but not when the list
        // was empty to begin with.
        return request && stored->playerId() == request->playerId();
    });
    if (found != m_Cache.end()) m_Cache.erase(found);
    RequestsUpdated.Raise();
}

void AllianceJoinRequestsCache::OnRequestsLoaded(const Engine::Ref<Engine::Object>& action) {
    const auto loaded = action.As<RequestsAction>();
    if (loaded && loaded->serverResult()) Store(loaded->serverResult()->allianceJoinRequests);
}

void AllianceJoinRequestsCache::Store(const std::vector<Engine::Ref<KelvoJoinAllianceRequestDataRaw>>& records) {
    const int64_t life = lifetime();
    const int64_t time = now();
    Requests stored;
    std::vector<std::string> names;
    for (const auto& record : records)
        if (record && record->createdTimestamp + life >= time) {
            stored.push_back(Engine::New<JoinRequest>(record, life, m_Heroes, m_Players));
            names.push_back(record->playerName);
        }
    m_Cache = std::move(stored);
    PreloadNames(names);
    // Must be set before the event: a listener that calls GetJoinRequests would otherwise find the
    // list old and could get an empty one. An empty reply is stamped as well, so it counts as a
    // fresh list.
    m_CacheStoreTime = time;
    RequestsUpdated.Raise();
}

double AllianceJoinRequestsCache::GetClosestUpdateTime(double reloadTime) const {
    double next = reloadTime;
    for (const auto& request : m_Cache) {
        // With a reload time of 300 and requests that have 120 and 40 seconds left, `next` goes
        // from 300 to 121 to 41. The extra second puts the fetch after the expiry, when Store will
        // no longer keep that request.
        const auto left = static_cast<double>(request->secondsTillExpiration());
        if (left < next) next = left + 1;
    }
    return next;
}

void AllianceJoinRequestsCache::OnMenuLeft(const Engine::Ref<MenuLeft>&) { StopUpdating(); }

void AllianceJoinRequestsCache::OnScreenStateChanged() {
    // Other states are passed over, so the screen is judged when the state machine has come to
    // rest.
    if (m_GuiModule->isScreenStateMachineInIdleState()) FollowScreen().Forget();
}

Engine::Task<> AllianceJoinRequestsCache::FollowScreen() {
    // The alliance data read by isNeeded belongs to the player data, so that has to be there
    // first. The screen is looked up after the wait, and the one shown by then decides.
    co_await m_Players->waitForPlayerData();
    if (isNeeded())
        StartUpdating();
    else
        StopUpdating();
}

bool AllianceJoinRequestsCache::isNeeded() const {
    if (!m_Alliances->isInAlliance() || !m_Alliances->data()->canAccessSettings() || !m_GuiModule) return false;
    const auto screen = m_GuiModule->currentScreen();
    return screen && (screen.As<AllianceManageScreen>() || screen.As<AllianceScreen>());
}

void AllianceJoinRequestsCache::StartUpdating() {
    if (m_UpdatingRequests) return;
    // Set before the loop starts, because the loop ends at once when it finds the flag false. The
    // flag also keeps a second screen change from starting a second loop.
    m_UpdatingRequests = true;
    m_RefreshDataCancellationToken.emplace();
    RefreshLoop(m_RefreshDataCancellationToken->Token()).Forget();
}

void AllianceJoinRequestsCache::StopUpdating() {
    if (!m_UpdatingRequests) return;
    Engine::Log::Info("AllianceJoinRequestsCache Stopped Updating Alliance Join Requests.");
    m_UpdatingRequests = false;
    // Cancelled before the source is dropped; the loop holds its own token and sees the
    // cancellation through it.
    if (m_RefreshDataCancellationToken) m_RefreshDataCancellationToken->Cancel();
    m_RefreshDataCancellationToken.reset();
}

Engine::Task<> AllianceJoinRequestsCache::RefreshLoop(Engine::CancellationToken token) {
    Engine::Log::Info("AllianceJoinRequestsCache Started Updating Alliance Join Requests.");
    const double reload = m_Alliances->reloadTime();
    // A list too old to be shown is fetched at once, so that an officer's screen need not wait a whole period.
    bool stale = static_cast<double>(now()) >= static_cast<double>(m_CacheStoreTime) + cacheTime();
    try {
        while (true) {
            // A stale list gives a deadline one second in the past, so the wait below ends at
            // once. `exchange` clears the flag, and later rounds use the normal period.
            m_NextUpdateTime =
                static_cast<double>(now()) + (std::exchange(stale, false) ? -1 : GetClosestUpdateTime(reload));
            if (!m_UpdatingRequests) co_return;
            // The member is read again at each check, not copied, which is what lets
            // GetJoinRequests cut the wait short.
            co_await Engine::Wait::Until([this] { return static_cast<double>(now()) > m_NextUpdateTime; }, token);
            if (token.IsCancellationRequested()) co_return;
            co_await Fetch();
            if (token.IsCancellationRequested()) co_return;
        }
    } catch (const Engine::TaskCanceled&) {
    } catch (const std::exception& error) {
        // A loop that ends by itself lets the next screen start a new one.
        Engine::Log::Exception(error, "the join requests refresh");
        // A cancelled loop must leave these members alone: they may already belong to a newer loop
        // started after StopUpdating.
        if (!token.IsCancellationRequested()) {
            m_UpdatingRequests = false;
            m_RefreshDataCancellationToken.reset();
        }
    }
}

Engine::Task<> AllianceJoinRequestsCache::Fetch() {
    // The player may have left the alliance during the wait, and the id below needs one. The
    // result is not read here; OnRequestsLoaded picks it up.
    if (!m_Alliances->isInAlliance()) co_return;
    auto action = Engine::New<RequestsAction>(m_Alliances->data()->alliance()->id());
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
}

}  // namespace Kelvo::Alliances
