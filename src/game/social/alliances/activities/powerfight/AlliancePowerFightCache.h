#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/leaderboards/AllianceLeaderBoardCache.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"

namespace Kelvo {
class GetPowerFightLeaderboardAction;
}

namespace Kelvo::Alliances {

class AllianceManager;
class AlliancePowerFightManager;

/// The leaderboards of the power fight's groups, one per group number: the server's alliances of the group, the
/// player's own alliance kept with its newest points, and asked again every alliance refresh period while the
/// power-fight screen is shown. A submission places the own alliance at once when the server had not placed it.
class AlliancePowerFightCache : public AllianceLeaderBoardCache<PowerFightLeaderBoardAlliance> {
public:
    static void Describe(Engine::Type<AlliancePowerFightCache>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Optional<Engine::Ref<AlliancePowerFightManager>> powerFight,
                   Engine::Optional<Engine::Ref<AllianceManager>> allianceManager,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> preloadedNames);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    static std::string IdOf(int32_t group) { return std::to_string(group); }
    Engine::Ref<Bracket> GetGroup(int32_t group);
    std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>> GetAlliances(int32_t group);
    /// The player's group's points changed on this device.
    void TriggerChanged(int32_t group);
    /// The power-fight screen asks for its group while it is shown.
    void StartRefreshing();
    void StopRefreshing() { StopUpdatingAlliances(); }
    /// Files a reply under its group.
    void StoreLeaderboard(const GetPowerFightLeaderboardAction& action);
    /// Drops rows beyond `limit`, sorted: the row at the last place goes, so that an own alliance sorted last stays
    /// listed, and the own alliance's row itself never goes.
    static void KeepRows(std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& rows, size_t limit);
    /// The row of the player's alliance with its points of the running fight; none outside an alliance.
    Engine::Ref<PowerFightLeaderBoardAlliance> CreateCurrentAllianceData() const;

protected:
    double reloadSeconds() const override;
    int32_t cacheSeconds() const override;
    void UpdateCurrentItem(const std::string& id) override;
    int32_t SortItems(const PowerFightLeaderBoardAlliance& first,
                      const PowerFightLeaderBoardAlliance& second) const override {
        return first.CompareTo(second);
    }
    Engine::Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) override;
    /// Only the own group's board keeps a refresh loop.
    void StartScheduledUpdater(const std::string& id) override;

private:
    void OnLeaderboard(const Engine::Ref<GetPowerFightLeaderboardAction>& action);
    void OnLoadedData(bool hasResult);
    std::optional<AllianceLook> OwnLook() const;
    std::string allianceId() const;
    int32_t ownGroup() const;
    int32_t maxLeaderBoardSize() const;
    void Place(Bracket& bracket) const;

    Engine::Ref<AlliancePowerFightManager> m_PowerFight;
    Engine::Ref<AllianceManager> m_AllianceManager;
};

}  // namespace Kelvo::Alliances
