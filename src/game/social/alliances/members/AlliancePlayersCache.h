#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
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

class IAlliancePlayer;
class JoinRequest;
class TitanData;
class KelvoAllianceDataRaw;
class KelvoAlliancePlayerDetailDataRaw;

/// The member lists of alliances fetched from the server, each with the time it came. While a screen or dialog
/// that shows the player's own alliance is open, that list is fetched again in a loop; other alliances' lists are
/// fetched once when asked for.
class AlliancePlayersCache : public AllianceServerCache {
public:
    static void Describe(Engine::Type<AlliancePlayersCache>& type);
    using Members = std::vector<Engine::Ref<IAlliancePlayer>>;

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The stored list while it is fresh; none otherwise, and a fetch is on its way, whose list an event
    /// announces.
    std::optional<Members> GetAllianceMembers(const std::string& allianceId, bool ignoreCache);
    /// The stored list whatever its age, without a fetch; none when nothing is stored.
    std::optional<Members> StoredMembers(const std::string& allianceId) const;
    /// The strongest first, equal power by name.
    std::optional<Members> GetSortedAllianceMembers(const std::string& allianceId, bool ignoreCache);
    /// The player's alliance's members by their alliance-task points, the most first, equal points by name; none
    /// while they are not loaded.
    std::optional<Members> GetAllianceTasksLeaderBoard(bool ignoreCache);
    /// The player's alliance's members by their points in the running power fight, the most first, equal points
    /// by name; none while they are not loaded.
    std::optional<Members> GetPowerFightLeaderBoard(bool ignoreCache);
    /// The player's alliance's members by the hearts they broke of the titan's cycle, then by the intel they
    /// handed in, the most first, then by name; none while they are not loaded.
    std::optional<Members> GetTitanLeaderBoard(const TitanData& titan, bool ignoreCache);
    /// Online members of the player's alliance; -1 while no fresh list is stored.
    int32_t onlinePlayers();
    bool IsPlayerOnline(const std::string& playerId) const;
    int32_t GetYourAllianceMemberCountOlderThan(int32_t days);
    /// Lets a running loop fetch at its next test.
    void ScheduleFetchingNewMembersData();
    void ClearCache(const std::string& allianceId);
    void RemoveFromCache(const std::string& allianceId);
    /// The cache's side of a kick and of an accepted application.
    void KickPlayer(const std::string& allianceId, const std::string& playerId);
    void AcceptPlayer(const Engine::Ref<JoinRequest>& request);
    /// Stores a reply's members under its alliance, replacing what was stored.
    void Store(const Engine::Ref<KelvoAllianceDataRaw>& alliance,
               const std::vector<Engine::Ref<KelvoAlliancePlayerDetailDataRaw>>& members);

    int32_t cacheTime() const;
    int32_t secondsTillNextUpdate() const;
    bool isUpdating() const { return m_RefreshDataCancellationToken.has_value(); }

    Engine::Event<> MembersUpdated;
    Engine::Event<> OtherAllianceReceived;

private:
    struct Entry {
        int64_t fetched = 0;
        Members members;
    };

    /// The player's alliance's members, without empty entries.
    std::optional<Members> OwnMembers(bool ignoreCache);
    void OnMembersLoaded(const Engine::Ref<Engine::Object>& action);
    void OnMenuLeft(const Engine::Ref<MenuLeft>& event);
    void OnGuiStateChanged();
    Engine::Task<> FollowWindows();
    bool isNeeded() const;
    bool isOwnAllianceDialogShown() const;
    bool isOwnAlliance(const std::string& allianceId) const;
    void StartUpdatingMembers();
    void StopUpdatingMembers();
    Engine::Task<> RefreshLoop(Engine::CancellationToken token);
    Engine::Task<> Fetch(std::string allianceId);

    std::map<std::string, Entry> m_Cache;
};

}  // namespace Kelvo::Alliances
