#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Disposable.h"
#include "framework/core/scenes/GameManager.h"
#include "game/analytics/AnalyticValue.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class FPSModule;
class GUIModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
class GameRewardParsing;
class MissionEndedEvent;
class MissionManager;
class MissionStartedEvent;
class PerformanceManager;
class PlayerManager;
class RelogEvent;
class TutorialConfig;
class TutorialData;
class TutorialMission;
template <class TMission>
class NewCampaignMissionOpenedEventOf;
class CampaignMission;

/// Keeps the player's tutorial progress and runs what lies around the tutorials' own scripts: it builds and
/// starts the first mission, reports the end of that mission and of every menu tutorial to the server, holds and
/// claims the first mission's rewards, raises the events that chain the menu tutorials, runs the special flow
/// after the first district's last mission, and sends the tutorials' analytics. It lives through the menus and
/// the missions alike.
class TutorialManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    using Rewards = std::shared_ptr<std::vector<Engine::Ref<GameReward>>>;

    static void Describe(Engine::Type<TutorialManager>& type) {
        type.Name("Kelvo::TutorialManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::FPSModule>> fpsModule = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// The id of the tutorial that ended, or empty when the flags were loaded anew.
    Engine::Event<std::string> TutorialStepEnded;
    Engine::Event<> TutorialEnded;
    Engine::Event<> SpecialMissionFlowEnded;

    const Engine::Ref<TutorialData>& data() const { return m_Data; }
    const Engine::Ref<TutorialMission>& tutorialMission() const { return m_TutorialMission; }
    /// What the server granted for the first mission; the very list its end request fills.
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return *m_Rewards; }
    void rewards(std::vector<Engine::Ref<GameReward>> value) { *m_Rewards = std::move(value); }
    const std::string& dailyTaskRewardId() const { return m_DailyTaskRewardId; }
    const std::vector<Engine::Ref<GameReward>>& dailyTaskRewards() const { return m_DailyTaskRewards; }
    bool isSpecialMissionFlow() const { return m_IsSpecialMissionFlow; }
    bool allTutorialsComplete() const;
    bool forceUpdateTutorialCompletion() const;
    bool sniperTutorialEnabled() const;
    /// Unscaled seconds at which the running in-mission tutorial started.
    float tutorialStartTime() const { return m_TutorialStartTime; }

    bool tutorialWon = false;
    /// The in-mission tutorial that finished in the current mission; cleared at each mission start.
    std::optional<std::string> finishedTutorial;

    void StartTutorialMission();
    void TutorialStarted();
    void TutorialStepCompleteAnalyticEvent(const std::string& tutorialId, int32_t stepNumber);
    void EndGuiTutorialStep(const std::string& id, const std::string& rewardSetId);
    void EndGuiTutorialMenuPart(const std::string& id, float tutorialStartTime, int32_t missionId);
    void GuiTutorialStepCompleteAnalyticEvent(const std::string& tutorialId, float startTime);
    void EndMenuTutorial(const std::string& id);
    void FireEndGuiTutorialStep(const std::string& id) { TutorialStepEnded.Raise(id); }
    /// Grants the first mission's rewards on the device, once per tutorial mission.
    void ClaimTutorialRewardsLocal();
    void EndSpecialMissionFlow();

private:
    void CreateMission();
    void ReadDailyTaskRewards(bool withRewards = true);
    void SendEndTutorial(const std::string& id, const std::string& rewardSetId);
    void GuiTutorialDone(const std::string& id, const std::string& rewardSetId);
    void PublishAnalytics(std::string name, AnalyticPairs values, bool vantorOnly = false);
    Engine::Task<> StartTutorialMissionAsync();
    Engine::Task<> UpdateConfigurations();
    Engine::Task<> OnMissionEndedAsync(Engine::Ref<MissionEndedEvent> ended);
    void OnGetData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnCampaignOpened(const Engine::Ref<NewCampaignMissionOpenedEventOf<CampaignMission>>& opened);
    void OnRelog(const Engine::Ref<RelogEvent>& relog);
    void OnScreenChanged();
    void StopSpecialMissionFlow();
    void CheckPendingGuiTutorial();

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Ref<Tarnwick::Core::FPSModule> m_FpsModule;

    Engine::Ref<TutorialConfig> m_Configs;
    Engine::Ref<TutorialMission> m_TutorialMission;
    Engine::Ref<TutorialData> m_Data;
    Engine::Disposable m_DataLoaded;
    Engine::Disposable m_ReLogEvent;
    Rewards m_Rewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    std::string m_DailyTaskRewardId;
    std::vector<Engine::Ref<GameReward>> m_DailyTaskRewards;
    float m_TutorialStartTime = 0;
    bool m_RewardsClaimedLocal = false;
    bool m_IsSpecialMissionFlow = false;
    bool m_ListeningToScreens = false;
    std::optional<std::string> m_GuiTutorialId;
    int32_t m_GuiTutorialMissionId = 0;
    float m_GuiTutorialStartTime = 0;
};

}  // namespace Kelvo
