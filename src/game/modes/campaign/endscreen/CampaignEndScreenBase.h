#pragma once
#include <string>

#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Kelvo {

class AdvertisementManager;
class CampaignManager;
class CampaignMission;
class DialogCache;
class Menu;

/// What the campaign's end screens add to the mission end screen: the mission just played and its difficulty,
/// the reward grid filled with the screen's own tiles, the day's Hard plays left under the button bar (kept
/// current through resets and ad changes), the reset of those plays, and the rewards claimed on leaving.
class CampaignEndScreenBase : public MissionEndScreenBase {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<CampaignEndScreenBase>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    void OnResetClicked();

protected:
    void FirstInitialize() override;
    void OnDestroy() override;
    void OnDisable() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    /// Takes the campaign manager's current mission, its difficulty and stars; logs `missing` where there is none.
    bool LoadPlayedMission(const char* missing);
    /// The localised name of the played mission's world, empty where it has none.
    std::string WorldName() const;
    /// Writes the day's Hard plays left under the bar where the limit applies; true when none are left.
    bool ShowHardPlaysLeft();
    virtual void InitializeBottomBar() = 0;
    virtual void OnAdStateUpdate() { InitializeBottomBar(); }
    bool eventsConnected() const { return m_EventsConnected; }

    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Text> m_HardCampaignLimit;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<CampaignMission> m_CurrentCampaign;
    Difficulty m_Difficulty = Difficulty::Normal;

private:
    void OnHardCampaignReset(int32_t missionId);

    bool m_EventsConnected = false;
    bool m_ResetConnected = false;
};

}  // namespace Kelvo
