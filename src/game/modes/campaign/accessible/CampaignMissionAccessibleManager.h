#pragma once
#include "engine/core/Event.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}

namespace Kelvo {

class CampaignManager;
class GameModesUnlockManager;
class HeroManager;
class HeroUnlockedEvent;
class HeroUpgradeEvent;
class SelectCampaignManager;
class TutorialManager;
template <class TMission>
class NewCampaignMissionOpenedEventOf;

/// Tells the player when the next campaign mission, which the heroes were too weak for, has become playable through
/// an upgrade or an unlock. For each difficulty it tracks the mission to play next while the best automatic team is
/// below its suggested power (or has no leader), and reports it once the team reaches it.
class CampaignMissionAccessibleManager : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<CampaignMissionAccessibleManager>& type) {
        type.Name("Kelvo::CampaignMissionAccessibleManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// A tracked mission has become playable, with its difficulty.
    Engine::Event<Engine::Ref<CampaignMission>, Difficulty> MissionAccessAble;

    /// The mission of a difficulty waiting for a stronger team; none when nothing waits.
    const Engine::Ref<CampaignMission>& trackedMission(Difficulty difficulty) const {
        return difficulty == Difficulty::Hard ? m_HardMission : m_NormalMission;
    }

    /// The automatic team's power against the mission's enemies, and whether it has a leader.
    struct TeamPower {
        int32_t power = 0;
        bool hasLeader = false;
    };
    TeamPower GetPower(const CampaignMission& mission) const;

private:
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnCampaignsCreated();
    void OnHeroesCreated();
    void OnModeUnlocked(GameModesGui::GameMode mode);
    void OnNewMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEventOf<CampaignMission>>& event);
    void OnHeroUpgrade(const Engine::Ref<HeroUpgradeEvent>& event);
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& event);
    void UpdateMission(Difficulty difficulty);
    void CheckPower();
    /// Whether the tracked mission of a difficulty is reachable now; it is then replaced by the next one to wait.
    Engine::Ref<CampaignMission> TakeIfAccessible(Difficulty difficulty);

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<CampaignMission> m_NormalMission;
    Engine::Ref<CampaignMission> m_HardMission;
    bool m_MissionsReady = false;
    bool m_HeroesReady = false;
};

}  // namespace Kelvo
