#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/social/alliances/caches/AllianceServerCache.h"

namespace Kelvo {
class MenuLeft;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class JoinRequest;
class KelvoJoinAllianceRequestDataRaw;

/// The pending, unexpired applications to the player's alliance, for the officers who may answer them. While the
/// manage screen or the alliance screen is shown to such an officer, the list is fetched again in a loop, soon
/// after the next application runs out and at least every reload period.
class AllianceJoinRequestsCache : public AllianceServerCache {
public:
    static void Describe(Engine::Type<AllianceJoinRequestsCache>& type);
    using Requests = std::vector<Engine::Ref<JoinRequest>>;

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The stored list while it is fresh. An old one is fetched again: meanwhile a badge (`forNotification`) keeps
    /// reading the old list, the others an empty one. A player who may not answer applications gets none.
    Requests GetJoinRequests(bool forNotification);
    /// Drops an answered application.
    void RemoveJoinRequest(const Engine::Ref<JoinRequest>& request);
    /// Stores a reply's applications, leaving out those that ran out.
    void Store(const std::vector<Engine::Ref<KelvoJoinAllianceRequestDataRaw>>& records);
    /// Seconds until the loop fetches next: the reload period, or a second after the next stored application
    /// runs out when that comes first.
    double GetClosestUpdateTime(double reloadTime) const;
    bool isUpdating() const { return m_UpdatingRequests; }

    Engine::Event<> RequestsUpdated;

private:
    void OnRequestsLoaded(const Engine::Ref<Engine::Object>& action);
    void OnMenuLeft(const Engine::Ref<MenuLeft>& event);
    void OnScreenStateChanged();
    Engine::Task<> FollowScreen();
    bool isNeeded() const;
    void StartUpdating();
    void StopUpdating();
    Engine::Task<> RefreshLoop(Engine::CancellationToken token);
    Engine::Task<> Fetch();
    int64_t lifetime() const;
    double cacheTime() const;

    Requests m_Cache;
    int64_t m_CacheStoreTime = 0;
    bool m_UpdatingRequests = false;
};

}  // namespace Kelvo::Alliances
