#pragma once
#include "engine/inject/Container.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class CampaignManager;
class CampaignScreen;
class SelectCampaignManager;
class ShopScreen;
namespace RegularEvents {
class EventRule;
}

/// Takes the player from a rule of a running event to where its deed is done: the shop's tab of the currency it
/// spends, or the campaign map at the difficulty and mission it scores.
class EventRulesShortcutManager : public Tarnwick::Core::GameManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;

    static void Describe(Engine::Type<EventRulesShortcutManager>& type) {
        type.Name("Kelvo::EventRulesShortcutManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<ShopScreen>> shopScreen,
                   Engine::Optional<Engine::Ref<CampaignScreen>> missionScreen);

    void ShowGui(const Engine::Ref<RegularEvents::EventRule>& rule);

private:
    void ShowExchangeShop();
    void ShowGoldShop();
    /// The campaign map at the difficulty, on its frontier mission when asked, else on the mission it had.
    void ShowCampaign(Difficulty difficulty, bool frontier);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<ShopScreen> m_ShopScreen;
    Engine::Ref<CampaignScreen> m_MissionScreen;
};

}  // namespace Kelvo
