#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class HeroManager;
class MenuLeft;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class JoinRequest;
class KelvoJoinAllianceRequestDataRaw;

/// The pending, unexpired applications to the player's alliance, for the officers who may answer them. While the
/// manage screen or the alliance screen is shown to such an officer, the list is fetched again in a loop, soon
/// after the next application runs out and at least every reload period.
class AllianceJoinRequestsCache : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AllianceJoinRequestsCache>& type) {
        type.Name("Kelvo::Alliances::AllianceJoinRequestsCache").Base<Tarnwick::Core::GameManager>();
    }
    using Requests = std::vector<Engine::Ref<JoinRequest>>;

    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<AllianceManager> alliances,
                   Engine::Ref<PlayerManager> players, Engine::Optional<Engine::Ref<HeroManager>> heroes = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {});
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
    int64_t now() const;
    int64_t lifetime() const;
    double cacheTime() const;

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<AllianceManager> m_Alliances;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Requests m_Cache;
    int64_t m_CacheStoreTime = 0;
    double m_NextUpdateTime = 0;
    bool m_UpdatingRequests = false;
    std::optional<Engine::CancellationSource> m_RefreshDataCancellationToken;
};

}  // namespace Kelvo::Alliances
