#pragma once
#include <vector>

#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Kelvo {

class AdvertisementManager;
class CampaignManager;
class CampaignMission;
class CampaignQuickPlayEvent;
class DialogCache;
class GameReward;
class Menu;

/// The result of one or more quick wins of a campaign mission: the victory with the mission's stars and the
/// rewards the wins gave, and a bar to go on with the mission: more quick wins, or a reset of the day's Hard plays
/// once they are used up. A quick win made from here presents itself again on the same screen.
class CampaignQuickPlayEndScreen : public MissionEndScreenBase {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<CampaignQuickPlayEndScreen>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    bool isAnimating() const { return m_IsAnimating; }
    void TutorialClickContinue();
    void OnContinueClicked();
    void OnResetClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnContinueClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void HideForPresentation() override;
    void StopPresentation() override;
    void Present() override;
    bool waitsForEndScreenManager() const override { return false; }

private:
    void InitializeBottomBar();
    Engine::Ref<Engine::GameObject> RentTile(int index);
    void ReleaseTile(const Engine::Ref<Engine::GameObject>& item);
    void OnQuickPlay(const Engine::Ref<CampaignQuickPlayEvent>& event);
    void OnHardCampaignReset(int32_t missionId);
    void OnAdStateUpdate() { InitializeBottomBar(); }

    Engine::Ref<Engine::CanvasGroup> m_PossibleRewardsCanvasGroup;
    Engine::Ref<Engine::GameObject> m_OneButtonPart;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::GameObject> m_OtherButtonPart;
    Engine::Ref<Engine::Text> m_HardCampaignLimit;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<Menu> m_Menu;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<CampaignMission> m_CurrentCampaign;
    Difficulty m_Difficulty = Difficulty::Normal;
    bool m_IsAnimating = false;
    bool m_ButtonsConnected = false;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
