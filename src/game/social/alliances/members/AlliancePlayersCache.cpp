/*
 * Keeps member lists per alliance id and serves copies of them, sorted or counted, to the screens.
 * A read that finds no usable list returns empty and asks for a fetch; the reply arrives as a
 * published event, goes through Store and is announced by MembersUpdated or OtherAllianceReceived,
 * after which callers read again. The player's own alliance is refreshed by a loop that runs while
 * certain screens or dialogs show, other alliances by single requests. Loop and readers share the
 * time of the next fetch, so moving that time forward is how a reader hurries the loop.
 */
#include "game/social/alliances/members/AlliancePlayersCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/alliance/AllianceServerActions.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/dialog/EventDialog.h"
#include "game/menu/profile/ProfileDialog.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/titans/gui/TitanScreen.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksScreen.h"
#include "game/social/alliances/detail/AllianceDetailScreen.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AlliancePlayer.h"
#include "game/social/alliances/requests/JoinRequest.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AlliancePlayersCache);

void AlliancePlayersCache::Describe(Engine::Type<AlliancePlayersCache>& type) {
    type.Name("Kelvo::Alliances::AlliancePlayersCache").Base<AllianceServerCache>();
}

namespace {

using MembersAction =
    Tarnwick::Core::GetAllianceAndMembersServerAction<KelvoAllianceDataRaw, KelvoAlliancePlayerDetailDataRaw,
                                                      KelvoAlliancePlayerDataRaw>;
constexpr int32_t kSecondsADay = 86400;

}  // namespace

// Without a GUI module the window handlers are never attached, so the loop then starts only
// through GetAllianceMembers.
Engine::Task<> AlliancePlayersCache::InitAsync() {
    co_await GameManager::InitAsync();
    m_Alliances->UseCaches(Engine::Ref<AlliancePlayersCache>(this), {});
    disposables().Add(eventAggregator().Subscribe<MembersAction>(
        this, [this](const Engine::Ref<MembersAction>& action) { OnMembersLoaded(action.As<Engine::Object>()); }));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &AlliancePlayersCache::OnMenuLeft));
    if (!m_GuiModule) co_return;
    m_GuiModule->screenStateMachine.StateChanged.Add(this, &AlliancePlayersCache::OnGuiStateChanged);
    m_GuiModule->dialogStateMachine.StateChanged.Add(this, &AlliancePlayersCache::OnGuiStateChanged);
}

// Cancels the loop first, because its wait keeps reading this object's fetch time. The two state
// machine handlers were added by hand rather than through disposables, so they are removed by hand
// too.
void AlliancePlayersCache::Dispose() {
    StopUpdatingMembers();
    if (m_GuiModule) {
        m_GuiModule->screenStateMachine.StateChanged.RemoveAll(this);
        m_GuiModule->dialogStateMachine.StateChanged.RemoveAll(this);
    }
    GameManager::Dispose();
}

// A constant of 0, as without the table, makes GetAllianceMembers treat each list as expired the
// moment it is stored.
int32_t AlliancePlayersCache::cacheTime() const { return m_Alliances->Constant(AllianceManager::Ids::cacheMembersFor); }

// Goes negative once a fetch is due and stays so until the reply sets a new time: due at 100 and
// read at 105, it gives -5.
int32_t AlliancePlayersCache::secondsTillNextUpdate() const {
    return static_cast<int32_t>(m_NextUpdateTime - static_cast<double>(now()));
}

bool AlliancePlayersCache::isOwnAlliance(const std::string& allianceId) const {
    return m_Alliances->isInAlliance() && m_Alliances->data()->alliance()->id() == allianceId;
}

// Returns a copy, so callers may sort or filter it without touching the cache. An empty result
// means the list is on its way, not that the alliance has no members. With ignoreCache the stored
// entry stays in place until the reply replaces it, so StoredMembers can still show it.
std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::GetAllianceMembers(const std::string& allianceId,
                                                                                      bool ignoreCache) {
    if (!ignoreCache) {
        const auto found = m_Cache.find(allianceId);
        if (found != m_Cache.end()) {
            // With a list fetched at 1000 and a cache time of 60, a read at 1059 is served, and
            // one at 1060 drops the entry and fetches.
            if (now() < found->second.fetched + cacheTime()) return found->second.members;
            m_Cache.erase(found);
        }
    }
    // The own alliance goes through the loop, which is hurried if running and started if not, so
    // no separate request runs beside it. Another alliance gets one request and no repeats.
    if (!isOwnAlliance(allianceId))
        Fetch(allianceId).Forget();
    else if (isUpdating())
        ScheduleFetchingNewMembersData();
    else
        StartUpdatingMembers();
    return std::nullopt;
}

// Ignores the entry's age and never fetches, for callers that prefer an old list to none.
std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::StoredMembers(const std::string& allianceId) const {
    const auto found = m_Cache.find(allianceId);
    return found == m_Cache.end() ? std::nullopt : std::optional<Members>(found->second.members);
}

std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::GetSortedAllianceMembers(
    const std::string& allianceId, bool ignoreCache) {
    auto members = GetAllianceMembers(allianceId, ignoreCache);
    if (!members) return members;
    std::sort(members->begin(), members->end(), [](const auto& a, const auto& b) {
        // Null entries sort last, and two nulls compare as equal, which keeps the strict ordering
        // std::sort requires.
        if (!a || !b) return a && !b;
        if (a->power() != b->power()) return a->power() > b->power();
        return a->name() < b->name();
    });
    return members;
}

// Removes null entries from the copy, which is what lets the leaderboard comparators dereference
// members unchecked. The result is empty both outside an alliance and while the list is being
// fetched.
std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::OwnMembers(bool ignoreCache) {
    if (!m_Alliances->isInAlliance()) return std::nullopt;
    auto members = GetAllianceMembers(m_Alliances->data()->alliance()->id(), ignoreCache);
    if (members) std::erase(*members, nullptr);
    return members;
}

// Most task points first; equal points fall back to the name so that ties keep a steady order.
std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::GetAllianceTasksLeaderBoard(bool ignoreCache) {
    auto members = OwnMembers(ignoreCache);
    if (!members) return members;
    std::sort(members->begin(), members->end(), [](const auto& a, const auto& b) {
        if (a->allianceTaskPoints() != b->allianceTaskPoints())
            return a->allianceTaskPoints() > b->allianceTaskPoints();
        return a->name() < b->name();
    });
    return members;
}

std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::GetPowerFightLeaderBoard(bool ignoreCache) {
    auto members = OwnMembers(ignoreCache);
    if (!members) return members;
    std::sort(members->begin(), members->end(), [](const auto& a, const auto& b) {
        if (a->powerFightPoints() != b->powerFightPoints()) return a->powerFightPoints() > b->powerFightPoints();
        return a->name() < b->name();
    });
    return members;
}

// Hearts decide first, intel breaks a tie in hearts, and the name breaks a tie in both: 5 hearts
// with 1 intel ranks above 4 hearts with 9 intel.
std::optional<AlliancePlayersCache::Members> AlliancePlayersCache::GetTitanLeaderBoard(const TitanData& titan,
                                                                                       bool ignoreCache) {
    auto members = OwnMembers(ignoreCache);
    if (!members) return members;
    std::sort(members->begin(), members->end(), [&titan](const auto& a, const auto& b) {
        if (a->GetTitanHearts(titan) != b->GetTitanHearts(titan))
            return a->GetTitanHearts(titan) > b->GetTitanHearts(titan);
        if (a->GetTitanIntel(titan) != b->GetTitanIntel(titan))
            return a->GetTitanIntel(titan) > b->GetTitanIntel(titan);
        return a->name() < b->name();
    });
    return members;
}

// Returns -1 when the count is unknown, which callers must tell apart from 0 members online. An
// expired entry is left in the cache here, and the request for a new one is only picked up by a
// running loop.
int32_t AlliancePlayersCache::onlinePlayers() {
    const auto found =
        m_Alliances->isInAlliance() ? m_Cache.find(m_Alliances->data()->alliance()->id()) : m_Cache.end();
    if (found == m_Cache.end() || now() > found->second.fetched + cacheTime()) {
        ScheduleFetchingNewMembersData();
        return -1;
    }
    return static_cast<int32_t>(std::count_if(found->second.members.begin(), found->second.members.end(),
                                              [](const auto& member) { return member && member->isOnline(); }));
}

// The player counts as online without any list. For others the stored list is used whatever its
// age, and a missing list reads as offline; nothing is fetched.
bool AlliancePlayersCache::IsPlayerOnline(const std::string& playerId) const {
    if (playerId == m_Alliances->playerId()) return true;
    if (!m_Alliances->isInAlliance()) return false;
    const auto found = m_Cache.find(m_Alliances->data()->alliance()->id());
    if (found == m_Cache.end()) return false;
    return std::any_of(found->second.members.begin(), found->second.members.end(),
                       [&](const auto& member) { return member && member->id() == playerId && member->isOnline(); });
}

// A 0 may also mean that the list has not arrived yet; the call then asks for it, so a later call
// can differ.
int32_t AlliancePlayersCache::GetYourAllianceMemberCountOlderThan(int32_t days) {
    if (!m_Alliances->isInAlliance()) return 0;
    const auto members = GetAllianceMembers(m_Alliances->data()->alliance()->id(), false);
    if (!members) return 0;
    return static_cast<int32_t>(std::count_if(members->begin(), members->end(), [days](const auto& member) {
        // Counts full days: for days = 2, a member away 172799 seconds is left out and one away
        // 172800 seconds is counted.
        return member && member->lastOnlineSeconds() / kSecondsADay >= days;
    }));
}

// Sends nothing itself. It makes the wait in RefreshLoop come true, so it has an effect only while
// that loop runs.
void AlliancePlayersCache::ScheduleFetchingNewMembersData() { m_NextUpdateTime = static_cast<double>(now()); }

void AlliancePlayersCache::ClearCache(const std::string& allianceId) {
    // The erase happens for whichever alliance is named; the event and the new fetch follow only
    // if an entry existed and it was the player's own.
    if (!m_Cache.erase(allianceId) || !isOwnAlliance(allianceId)) return;
    MembersUpdated.Raise();
    ScheduleFetchingNewMembersData();
}

// The silent counterpart of ClearCache: no event and no fetch, so screens keep what they show
// until they read again.
void AlliancePlayersCache::RemoveFromCache(const std::string& allianceId) { m_Cache.erase(allianceId); }

// Edits the cached list ahead of the server; the next stored reply replaces the whole list and so
// has the last word. The event is raised even when no list was cached.
void AlliancePlayersCache::KickPlayer(const std::string& allianceId, const std::string& playerId) {
    const auto found = m_Cache.find(allianceId);
    if (found != m_Cache.end()) {
        auto& members = found->second.members;
        const auto kicked = std::find_if(members.begin(), members.end(), [&](const auto& member) {
            // The current player's own entry is never removed by a kick, even if its id is passed.
            return member && !member->isCurrentPlayer() && member->id() == playerId;
        });
        if (kicked != members.end()) members.erase(kicked);
        if (isOwnAlliance(allianceId)) m_Alliances->UpdateCurrentAllianceMembers(members);
    }
    MembersUpdated.Raise();
}

// Without a cached list there is nothing to extend, so the call ends without an event and the next
// fetch brings the new member. The entry keeps its fetch time, so adding a member does not prolong
// its life.
void AlliancePlayersCache::AcceptPlayer(const Engine::Ref<JoinRequest>& request) {
    if (!m_Alliances->isInAlliance() || !request) return;
    const auto& alliance = m_Alliances->data()->alliance();
    const auto found = m_Cache.find(alliance->id());
    if (found == m_Cache.end()) return;
    found->second.members.push_back(
        request->CreatePlayer(alliance, m_Alliances->Constant(AllianceManager::Ids::memberOnlineFor)));
    m_Alliances->UpdateCurrentAllianceMembers(found->second.members);
    MembersUpdated.Raise();
}

void AlliancePlayersCache::OnMembersLoaded(const Engine::Ref<Engine::Object>& action) {
    const auto loaded = action.As<MembersAction>();
    // A reply without a result or without an alliance leaves the cache as it was, so a failed
    // fetch does not wipe a good list.
    if (loaded && loaded->serverResult() && loaded->serverResult()->alliance)
        Store(loaded->serverResult()->alliance, loaded->serverResult()->allianceMembers);
}

// Whether the alliance is the player's own is judged when the reply arrives, not when it was
// requested, so a list requested before leaving is stored as another alliance's.
void AlliancePlayersCache::Store(const Engine::Ref<KelvoAllianceDataRaw>& record,
                                 const std::vector<Engine::Ref<KelvoAlliancePlayerDetailDataRaw>>& members) {
    const bool own = isOwnAlliance(record->id);
    // The player's own alliance is the live one, so that a member's card and the alliance's screen agree.
    Engine::Ref<Alliance> alliance =
        own ? m_Alliances->data()->alliance() : Engine::New<Alliance>(m_Alliances->levels());
    // Only a newly made alliance is filled from the record; the live one is not loaded from a
    // members reply.
    if (!own) alliance->Load(record);
    // Read once, so that the entry's age and every member's online state are measured from the
    // same moment.
    const int64_t time = now();
    const int32_t onlineFor = m_Alliances->Constant(AllianceManager::Ids::memberOnlineFor);
    const std::string playerId = m_Alliances->playerId();
    Members list;
    std::vector<std::string> names{alliance->nameWithTag(), alliance->recruitMessage()};
    for (const auto& member : members) {
        if (!member) continue;
        if (member->alliancePlayerData) names.push_back(member->alliancePlayerData->playerName);
        const bool self = member->playerId == playerId;
        auto player = Engine::New<AlliancePlayer>(member, alliance, m_Heroes, self, time, onlineFor);
        if (self && own) player->UseOwnData(m_Alliances->data());
        if (own) player->FollowPowerFight(m_Alliances->data());
        list.push_back(std::move(player));
    }
    // Replaces the entry as a whole, dropping earlier local kicks and accepts in favour of the
    // server's list. This comes before the events below, so listeners that read the cache at once
    // find the new list.
    m_Cache[record->id] = Entry{time, std::move(list)};
    PreloadNames(names);
    if (own)
        MembersUpdated.Raise();
    else
        OtherAllianceReceived.Raise();
}

void AlliancePlayersCache::OnMenuLeft(const Engine::Ref<MenuLeft>&) { StopUpdatingMembers(); }

// Acts once either state machine has come to rest. The module needs no null check because
// InitAsync attaches this handler only when there is one.
void AlliancePlayersCache::OnGuiStateChanged() {
    if (m_GuiModule->isScreenStateMachineInIdleState() || m_GuiModule->isDialogInIdleState()) FollowWindows().Forget();
}

Engine::Task<> AlliancePlayersCache::FollowWindows() {
    // The windows are examined after this wait, so the decision reflects what is open once the
    // player data exists, not what was open when the state changed.
    co_await m_Players->waitForPlayerData();
    if (isNeeded())
        StartUpdatingMembers();
    else
        StopUpdatingMembers();
}

bool AlliancePlayersCache::isNeeded() const {
    if (!m_GuiModule) return false;
    // The power fight's and the titans' screens rank the members, and the tasks' contributions list them.
    const auto screen = m_GuiModule->currentScreen();
    // These screens count even outside an alliance; the loop then ends itself at its own
    // membership check.
    if (screen &&
        (screen.As<AllianceScreen>() || screen.As<AllianceDetailScreen>() || screen.As<AlliancePowerFightScreen>() ||
         screen.As<AllianceTasksScreen>() || screen.As<TitansScreen>() || screen.As<TitanScreen>()))
        return true;
    return isOwnAllianceDialogShown();
}

// Reads the GUI module unchecked and relies on isNeeded having tested it first.
bool AlliancePlayersCache::isOwnAllianceDialogShown() const {
    // An alliance event's dialog ranks the player's own members, and the profile's card counts those online.
    if (!m_Alliances->isInAlliance()) return false;
    for (const auto& weak : m_GuiModule->visibleDialogs) {
        const auto dialog = weak.Lock();
        if (dialog.As<ProfileDialog>()) return true;
        const auto event = dialog.As<EventDialog>();
        if (event && event->regularEvent().As<RegularEvents::AllianceRegularEvent>()) return true;
    }
    return false;
}

void AlliancePlayersCache::StartUpdatingMembers() {
    // Allows one loop at a time; repeated window changes leave a running loop and its schedule
    // alone.
    if (isUpdating()) return;
    m_RefreshDataCancellationToken.emplace();
    RefreshLoop(m_RefreshDataCancellationToken->Token()).Forget();
}

void AlliancePlayersCache::StopUpdatingMembers() {
    if (!isUpdating()) return;
    Engine::Log::Info("AlliancePlayerCache Stopped Updating Alliance Members.");
    // The loop holds its own token, so it still sees the cancellation after the source is reset,
    // and a new loop can start straight away.
    m_RefreshDataCancellationToken->Cancel();
    m_RefreshDataCancellationToken.reset();
}

Engine::Task<> AlliancePlayersCache::RefreshLoop(Engine::CancellationToken token) {
    Engine::Log::Info("AlliancePlayerCache Started Updating Alliance Members.");
    // Read once per loop, so a changed constant applies from the next start.
    const double reload = m_Alliances->reloadTime();
    // Makes the first fetch due immediately.
    m_NextUpdateTime = static_cast<double>(now());
    try {
        while (true) {
            co_await Engine::Wait::Until([this] { return static_cast<double>(now()) >= m_NextUpdateTime; }, token);
            if (token.IsCancellationRequested()) co_return;
            if (!m_Alliances->isInAlliance()) break;
            co_await Fetch(m_Alliances->data()->alliance()->id());
            // A stop may come while the request is in flight. Leaving here keeps the old loop from
            // overwriting the fetch time of a newer one; the reply itself is still stored, since
            // it arrives through the event.
            if (token.IsCancellationRequested()) co_return;
            // The interval runs from the end of the fetch, not its start: a reply at 1000 with a
            // reload time of 30 makes the next one due at 1030.
            m_NextUpdateTime = static_cast<double>(now()) + reload;
        }
    } catch (const Engine::TaskCanceled&) {
        co_return;
    } catch (const std::exception& error) {
        // Any other failure ends the loop instead of retrying; the reset below then allows a later
        // window change or read to start it again.
        Engine::Log::Exception(error, "the alliance members refresh");
    }
    // A loop that ends by itself lets the next start begin a new one.
    if (!token.IsCancellationRequested()) m_RefreshDataCancellationToken.reset();
}

// Takes the id by value because a coroutine may outlive the caller's string. Completion only says
// that the request is over; the members themselves come in through OnMembersLoaded.
Engine::Task<> AlliancePlayersCache::Fetch(std::string allianceId) {
    auto action = Engine::New<MembersAction>(std::move(allianceId));
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
}

}  // namespace Kelvo::Alliances
