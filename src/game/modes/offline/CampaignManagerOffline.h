#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EnergyManager;
class GameReward;
class GameRewardParsing;
class MissionEndedEvent;
class MissionManager;
class OfflineDataLoadedEvent;
class OfflineManager;
class WorldLooks;

/// The smaller campaign of offline play: the missions of the offline table whose content is on the device, in
/// Normal only, with their progress kept on the device and one bucks reward per won mission. It builds the
/// campaign each time the offline record is applied, launches its missions, records their results and keeps what
/// the offline map replays afterwards. Missions are new objects after each build; the selection follows by id.
class CampaignManagerOffline : public Tarnwick::Core::GameManager {
public:
    static constexpr const char* kRecordKey = "MissionManagerDataRaw";
    static constexpr const char* kWorldLooksName = "WorldLooksOffline";

    static void Describe(Engine::Type<CampaignManagerOffline>& type) {
        type.Name("Kelvo::CampaignManagerOffline").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                   Engine::Optional<Engine::Ref<Engine::Container>> container = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations = {},
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager = {},
                   Engine::Optional<Engine::Ref<EnergyManager>> energyManager = {},
                   Engine::Optional<Engine::Ref<OfflineManager>> offlineManager = {},
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The map shows another district; raised only when asked.
    Engine::Event<> DistrictChanged;
    /// The progress was erased.
    Engine::Event<> MissionReloaded;
    /// A build of the campaign has ended.
    Engine::Event<> CampaignCreated;

    /// Builds the missions, worlds and districts again from the tables; the stored progress stays.
    Engine::Task<> CreateCampaign();
    Engine::Task<bool> LoadMission(Engine::Ref<CampaignMissionOffline> mission);
    void SetDefaultOfflineMission();
    void SelectOfflineMission(Engine::Ref<CampaignMissionOffline> mission, bool fireEvents);
    void SelectDistrict(Engine::Ref<CampaignDistrictOffline> district, bool fireEvent);
    Engine::Ref<CampaignDistrictOffline> GetAroundDistrict(const Engine::Ref<CampaignDistrictOffline>& district,
                                                           int aroundIndex) const;
    Engine::Ref<CampaignWorldOffline> GetWorld(int32_t worldNumber) const;
    Engine::Ref<CampaignDistrictOffline> GetDistrict(int32_t worldNumber, int32_t districtNumber) const;
    /// The mission of an id; none, with a logged error, before the first build.
    Engine::Ref<CampaignMissionOffline> GetOfflineMission(int32_t missionId) const;
    Engine::Ref<CampaignMissionOffline> GetNextOfflineMission(int32_t missionId) const;
    /// The same look-up without the error, for the missions' own neighbours.
    Engine::Ref<CampaignMissionOffline> FindOfflineMission(int32_t missionId) const;
    Engine::Ref<CampaignMissionOffline> GetPreviousOfflineMissionInCurrentWorld(
        const Engine::Ref<CampaignMissionOffline>& mission) const;
    Engine::Ref<CampaignMissionOffline> GetNextOfflineMissionInCurrentWorld(
        const Engine::Ref<CampaignMissionOffline>& mission) const;
    bool IsActualOfflineMission(int32_t missionId) const;
    /// Credits the last result's rewards on the device, once per result.
    void ClaimLastOfflineMissionRewardsLocal();
    void OfflineModeScreenAnimationsFinished();
    /// Erases the offline progress.
    void Reload();
    /// Records how a play of an offline mission ended, as the end of a mission does: one flag a challenge, 1 for
    /// those this play succeeded in.
    void RecordResult(const Engine::Ref<CampaignMissionOffline>& mission, bool won, const std::vector<int32_t>& flags);
    /// Remembers the launched mission's state, which the result is measured against.
    void NoteLaunch(const Engine::Ref<CampaignMissionOffline>& mission);
    /// Groups the measured missions into worlds and districts; the first missing one ends the campaign.
    void CreateWorlds();

    const std::vector<Engine::Ref<CampaignMissionOffline>>& missions() const { return m_Missions; }
    const std::vector<Engine::Ref<CampaignWorldOffline>>& worlds() const { return m_Worlds; }
    const std::vector<Engine::Ref<CampaignDistrictOffline>>& districts() const { return m_Districts; }
    const Engine::Ref<MissionManagerData>& data() const { return m_Data; }
    const Engine::Ref<WorldLooks>& worldLooks() const { return m_WorldLooks; }
    const Engine::Ref<CampaignMissionOffline>& currentOfflineMission() const { return m_CurrentOfflineMission; }
    const Engine::Ref<CampaignWorldOffline>& currentWorld() const { return m_CurrentWorld; }
    const Engine::Ref<CampaignDistrictOffline>& currentDistrict() const { return m_CurrentDistrict; }
    const Engine::Ref<CampaignMissionOffline>& previousOfflineMission() const { return m_PreviousOfflineMission; }
    void previousOfflineMission(Engine::Ref<CampaignMissionOffline> mission) {
        m_PreviousOfflineMission = std::move(mission);
    }
    const Engine::Ref<CampaignMissionOffline>& actualOfflineMission() const { return m_ActualOfflineMission; }
    const Engine::Ref<CampaignMissionOffline>& lastOfflineMission() const { return m_LastOfflineMission; }
    const std::vector<Engine::Ref<GameReward>>& lastOfflineMissionRewards() const { return m_LastRewards; }
    bool lastOfflineMissionWon() const { return m_LastWon; }
    const Engine::Ref<NewOfflineMissionOpenedEvent>& missionOpened() const { return m_MissionOpened; }
    const Engine::Ref<NewStarsEarnedEvent>& starsEarned() const { return m_StarsEarned; }
    bool areOfflineMissionsCreated() const { return !m_Missions.empty(); }
    /// A build runs: the districts are not there yet.
    bool isBuilding() const { return m_Building; }
    bool isSomethingToAnimate() const { return m_MissionOpened || m_StarsEarned; }

private:
    void OnOfflineDataLoaded(const Engine::Ref<OfflineDataLoadedEvent>& loaded);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void UpdateActualOfflineMissions();
    void ReselectAfterBuild();
    void SaveRecord();
    void LoadRecord();
    Engine::Ref<CampaignMissionOffline> NeighbourInWorld(const Engine::Ref<CampaignMissionOffline>& mission,
                                                         int step) const;

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_Persistence;
    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<OfflineManager> m_OfflineManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;

    Engine::Ref<MissionManagerData> m_Data = Engine::New<MissionManagerData>(false);
    Engine::Ref<WorldLooks> m_WorldLooks;
    std::vector<Engine::Ref<CampaignMissionOffline>> m_Missions;
    std::vector<Engine::Ref<CampaignWorldOffline>> m_Worlds;
    std::vector<Engine::Ref<CampaignDistrictOffline>> m_Districts;
    Engine::Ref<CampaignMissionOffline> m_CurrentOfflineMission;
    Engine::Ref<CampaignWorldOffline> m_CurrentWorld;
    Engine::Ref<CampaignDistrictOffline> m_CurrentDistrict;
    Engine::Ref<CampaignMissionOffline> m_PreviousOfflineMission;
    Engine::Ref<CampaignMissionOffline> m_ActualOfflineMission;
    Engine::Ref<CampaignMissionOffline> m_LastOfflineMission;
    std::vector<Engine::Ref<GameReward>> m_LastRewards;
    bool m_LastWon = false;
    bool m_RewardsClaimed = false;
    bool m_FinishedBefore = false;
    int32_t m_StarsBefore = 0;
    Engine::Ref<NewOfflineMissionOpenedEvent> m_MissionOpened;
    Engine::Ref<NewStarsEarnedEvent> m_StarsEarned;
    bool m_Building = false;
    int m_BuildNumber = 0;
};

}  // namespace Kelvo
