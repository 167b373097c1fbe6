#pragma once
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/ServerTime.h"
#include "game/modes/leaderboards/LeaderBoardBracket.h"
#include "game/modes/leaderboards/PointsBracket.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

/// The client's copy of the server's leaderboards of one kind, one bracket per leaderboard id. A bracket is fresh
/// for `cacheSeconds`; at most one request per id is in flight. Readers ask whenever they draw and, when nothing
/// comes back, wait for `DataUpdated` with their id.
template <class T>
class LeaderBoardCache : public Tarnwick::Core::GameManager {
public:
    using Bracket = LeaderBoardBracket<T>;

    /// A leaderboard was stored, or the player's row in it changed.
    Engine::Event<const std::string&> DataUpdated;

    /// The fresh bracket of `id`, the player's row brought up to date; otherwise starts a download and gives none.
    Engine::Ref<Bracket> GetDataFromCache(const std::string& id) {
        if (HasFreshData(id)) {
            ProcessFreshData(id);
            return m_Cache.at(id);
        }
        if (m_Cache.contains(id)) {
            DownloadDataFromServer(id);
            return NotFreshDataProcess(id);
        }
        StartScheduledUpdater(id);
        DownloadDataFromServer(id);
        return {};
    }
    /// From the stored bracket, fresh or not; 0 when none is stored.
    int32_t GetPosition(const std::string& id) const {
        auto found = m_Cache.find(id);
        return found == m_Cache.end() ? 0 : found->second->position;
    }
    int64_t GetCount(const std::string& id) const {
        auto found = m_Cache.find(id);
        return found == m_Cache.end() ? 0 : found->second->count;
    }
    /// Forgets every bracket; the requests in flight stay pending and are still stored when they answer.
    void ClearCache() { m_Cache.clear(); }
    void Dispose() override {
        GameManager::Dispose();
        ClearCache();
    }

    bool IsPending(const std::string& id) const { return m_ProcessingIds.contains(id); }

protected:
    /// The server's clock in whole seconds.
    virtual int64_t currentServerTimeStamp() const {
        return static_cast<int64_t>(std::trunc(m_PlayerManager->serverTime()->currentTimeStamp()));
    }
    bool HasFreshData(const std::string& id) const {
        auto found = m_Cache.find(id);
        return found != m_Cache.end() && currentServerTimeStamp() - cacheSeconds() < found->second->time;
    }
    void AddToCache(Engine::Ref<Bracket> bracket, const std::string& id) { m_Cache[id] = std::move(bracket); }
    void ServerResponded(const std::string& id) { m_ProcessingIds.erase(id); }
    /// Forgets the boards of `ids` and frees their pending marks, so that the next read asks for them anew.
    void Forget(const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            m_Cache.erase(id);
            ServerResponded(id);
        }
    }
    void InvokeDataUpdatedAction(const std::string& id) { DataUpdated.Raise(id); }
    Engine::Ref<Bracket> StoredBracket(const std::string& id) const {
        auto found = m_Cache.find(id);
        return found == m_Cache.end() ? Engine::Ref<Bracket>() : found->second;
    }

    /// Sends the request of `id` unless one is in flight. A request that fails or is cancelled frees its id, so
    /// that a later read asks again.
    void DownloadDataFromServer(const std::string& id) {
        if (!m_ProcessingIds.insert(id).second) return;
        try {
            WatchRequest(id, SendRequest(Engine::New<Tarnwick::Core::ServerRequest>(GetServerAction(id)))).Forget();
        } catch (const std::exception& error) {
            ServerResponded(id);
            Engine::Log::Exception(error, "LeaderBoardCache::DownloadDataFromServer");
        }
    }

    /// Files the reply of a board ranked by points under the id its request asked for, and tells the readers.
    template <class Action, class Heroes>
    void StorePointsReply(const Action& action, const Heroes* heroes, const std::string& playerId) {
        const std::string& id = action.leaderboardId;
        ServerResponded(id);
        const auto& reply = action.serverResult();
        if (!reply) return;
        std::vector<std::string> names;
        AddToCache(PointsBracketOf<T>(*reply, currentServerTimeStamp(), heroes, playerId, names), id);
        if (m_PreloadedNameCharactersManager) m_PreloadedNameCharactersManager->Preload(names);
        InvokeDataUpdatedAction(id);
    }

    virtual int32_t cacheSeconds() const { return 30; }
    virtual void UpdateCurrentItem(const std::string& id) = 0;
    /// Negative when `first` stands before `second`.
    virtual int32_t SortItems(const T& first, const T& second) const = 0;
    virtual Engine::Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) = 0;
    virtual void ProcessFreshData(const std::string& id) { UpdateCurrentItem(id); }
    /// A stale bracket is dropped: the reader shows its loading state until the new one arrives.
    virtual Engine::Ref<Bracket> NotFreshDataProcess(const std::string& id) {
        m_Cache.erase(id);
        return {};
    }
    virtual void StartScheduledUpdater(const std::string& /*id*/) {}
    /// The reply itself comes through the event bus; the task only tells how the request ended.
    virtual Engine::Task<Engine::Ref<Tarnwick::Core::ServerRequest>> SendRequest(
        Engine::Ref<Tarnwick::Core::ServerRequest> request) {
        return m_ServerModule->LoadRequest(std::move(request));
    }

    Engine::Ref<PreloadedNameCharactersManager> m_PreloadedNameCharactersManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    std::map<std::string, Engine::Ref<Bracket>> m_Cache;
    std::set<std::string> m_ProcessingIds;

private:
    Engine::Task<> WatchRequest(std::string id, Engine::Task<Engine::Ref<Tarnwick::Core::ServerRequest>> sent) {
        bool succeeded = false;
        try {
            succeeded = (co_await sent)->isSuccess();
        } catch (const std::exception&) {
            // Cancelled or dropped: the id is freed below like a failure.
        }
        if (!succeeded) ServerResponded(id);
    }
};

}  // namespace Kelvo
